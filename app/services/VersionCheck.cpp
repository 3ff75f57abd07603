#include "VersionCheck.h"

#include "Constants.h"
#include "NotificationCenter.h"
#include "ProjectIdentity.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <charconv>

QUrl VersionCheck::versionAddress(const WebServiceClient::Call &call, const QString &localeName)
{
    return WebServiceClient::address(call, QStringLiteral("/get_version/?app_key=") + call.signature +
                                               QStringLiteral("&platform=1&locale=") + localeName);
}

bool VersionCheck::checkUpdate(const PeriodClock &clock)
{
    const std::optional<WebServiceClient::Call> call = WebServiceClient::prepareCall(clock);
    const QUrl url = call ? versionAddress(*call, clock.locale().name()) : QUrl();
    if (url.isEmpty())
        return false;
    const QString project = ProjectIdentity::current();
    WebServiceClient::send(url, "GET", {}, [project](int status, const QByteArray &body) {
        if (status == 200 && ProjectIdentity::current() == project)
            versionReceived(body);
    });
    return true;
}

bool VersionCheck::versionReceived(const QByteArray &body)
{
    const QJsonValue version = QJsonDocument::fromJson(body).object().value(QStringLiteral("version"));
    if (!version.isString() || !(leadingFloat(version.toString()) > leadingFloat(applicationVersion)))
        return false;
    NotificationCenter::defaultCenter().post(HasNewVersionNotification);
    return true;
}

float VersionCheck::leadingFloat(const QString &text)
{
    qsizetype at = 0;
    while (at < text.size() && text.at(at).isSpace())
        ++at;
    QByteArray number;
    if (at < text.size() && (text.at(at) == u'-' || text.at(at) == u'+'))
        number += text.at(at++) == u'-' ? "-" : "";
    bool seenPoint = false;
    for (; at < text.size(); ++at) {
        const QChar c = text.at(at);
        if (c == u'.' && !seenPoint)
            seenPoint = true;
        else if (c < u'0' || c > u'9')
            break;
        number += char(c.unicode());
    }
    float value = 0;
    const char *first = number.constData();
    const char *last = first + number.size();
    if (std::from_chars(first, last, value, std::chars_format::fixed).ec != std::errc())
        return 0;
    return value;
}
