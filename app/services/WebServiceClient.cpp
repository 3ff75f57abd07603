#include "WebServiceClient.h"

#include "Bundle.h"
#include "PropertyList.h"
#include "RequestSignature.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

namespace WebServiceClient {

namespace {

// The platform's usual time-out for a request that hears nothing.
constexpr int transferTimeoutMilliseconds = 60000;

std::function<QVariantMap()> &settingsSource()
{
    static std::function<QVariantMap()> source;
    return source;
}

QVariantMap settingsFromBundle()
{
    const QString path = Bundle::pathForResource(QStringLiteral("Settings"), QStringLiteral("plist"));
    return path.isEmpty() ? QVariantMap() : PropertyList::readFile(path).toMap();
}

std::optional<QString> textFor(const QVariantMap &list, const QString &key)
{
    const QVariant value = list.value(key);
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

int g_pending = 0;

// Lives as long as the application, so no reply outlives its manager.
QNetworkAccessManager &network()
{
    static QPointer<QNetworkAccessManager> manager;
    if (!manager)
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    return *manager;
}

} // namespace

QVariantMap settings()
{
    return settingsSource() ? settingsSource()() : settingsFromBundle();
}

void setSettingsSource(std::function<QVariantMap()> source)
{
    settingsSource() = std::move(source);
}

std::optional<Call> prepareCall(const PeriodClock &clock)
{
    const QVariantMap list = settings();
    const std::optional<QString> appKey = textFor(list, QStringLiteral("app_key"));
    const std::optional<QString> server = textFor(list, QStringLiteral("server"));
    if (!appKey || !server)
        return std::nullopt;
    return Call{*server, RequestSignature::signature(*appKey, clock)};
}

QUrl address(const Call &call, const QString &pathAndQuery)
{
    const QUrl url(call.server + pathAndQuery, QUrl::StrictMode);
    const bool web = url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    return url.isValid() && web && !url.host().isEmpty() ? url : QUrl();
}

void send(const QUrl &url, const QByteArray &method, const QByteArray &body, Completion completion)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(transferTimeoutMilliseconds);
    QNetworkReply *reply = network().sendCustomRequest(request, method, body);
    ++g_pending;
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, completion = std::move(completion)] {
        --g_pending;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        completion(status, reply->readAll());
        reply->deleteLater();
    });
}

int pendingRequests()
{
    return g_pending;
}

} // namespace WebServiceClient
