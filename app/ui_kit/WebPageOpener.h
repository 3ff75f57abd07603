#pragma once

class QUrl;

// The one door to opening a web page in the user's browser; tests install a scripted one.
class WebPageOpener
{
public:
    virtual ~WebPageOpener() = default;

    virtual bool openUrl(const QUrl &url) = 0;

    static WebPageOpener &current();
    static void install(WebPageOpener *opener); // nullptr puts the desktop's browser back
};
