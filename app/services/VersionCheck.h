#pragma once

#include "PeriodClock.h"
#include "WebServiceClient.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

// Asks the web service for the latest version of the application and posts
// HasNewVersionNotification when it names a higher one than applicationVersion.
class VersionCheck
{
public:
    // "server" + "/get_version/?app_key=" + signature + "&platform=1&locale=" + locale name.
    static QUrl versionAddress(const WebServiceClient::Call &call, const QString &localeName);

    // Starts the request for the clock's locale and returns at once; false when nothing was sent
    // (the "Settings" list is broken).
    static bool checkUpdate(const PeriodClock &clock = PeriodClock::system());

    // Applies an answer body: true, after posting the notification, when it names a newer version.
    static bool versionReceived(const QByteArray &body);

    // The number at the start of the text as a 32-bit float: white space skipped, an optional
    // sign, digits with at most one decimal point; 0 when the text does not begin with one.
    static float leadingFloat(const QString &text);
};
