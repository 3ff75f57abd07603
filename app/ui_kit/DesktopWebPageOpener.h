#pragma once

#include "WebPageOpener.h"

// Opens pages through the desktop's browser.
class DesktopWebPageOpener : public WebPageOpener
{
public:
    bool openUrl(const QUrl &url) override;
};
