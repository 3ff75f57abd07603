#include "TarvikService.h"

#include <QDateTime>
#include <QHttpServerRequest>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

namespace {

using Status = QHttpServerResponder::StatusCode;
using Method = QHttpServerRequest::Method;

const QByteArray crashLogSignatureField = QByteArrayLiteral("app_key=");
const QByteArray crashLogDescriptionField = QByteArrayLiteral("&description=");
constexpr qsizetype signatureLength = 64;

void refuse(QHttpServerResponder &responder, Status status)
{
    responder.write(status);
}

void answerJson(QHttpServerResponder &responder, const QJsonObject &object)
{
    responder.write(QJsonDocument(object));
}

QByteArray queryValue(const QHttpServerRequest &request, const QString &name)
{
    return request.query().queryItemValue(name, QUrl::FullyEncoded).toLatin1();
}

Status statusOf(CrashLogStore::Result result)
{
    switch (result) {
    case CrashLogStore::Result::Stored:
        return Status::Ok;
    case CrashLogStore::Result::TooLarge:
        return Status::PayloadTooLarge;
    case CrashLogStore::Result::FolderFull:
        return Status::InsufficientStorage;
    case CrashLogStore::Result::Failed:
        break;
    }
    return Status::InternalServerError;
}

} // namespace

TarvikService::TarvikService(const ServiceConfig &config, QObject *parent)
    : QAbstractHttpServer(parent), m_config(config),
      m_signatures(config.appKey, SignatureCheck::hourStartResiduesInUse()), m_rates(config.ratesFile),
      m_crashLogs(config.crashFolder, config.crashFolderLimitBytes, config.crashLogLimitBytes),
      m_clock([] { return QDateTime::currentSecsSinceEpoch(); })
{}

quint16 TarvikService::start()
{
    return listen(m_config.address, m_config.port);
}

bool TarvikService::isSigned(const QByteArray &signature) const
{
    return m_signatures.accepts(signature, m_clock());
}

bool TarvikService::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    using Handler = void (TarvikService::*)(const QHttpServerRequest &, QHttpServerResponder &) const;
    struct Route
    {
        const char *path;
        Method method;
        Handler handler;
    };
    static const Route routes[] = {
        {"/rates/", Method::Get, &TarvikService::answerRates},
        {"/get_version/", Method::Get, &TarvikService::answerVersion},
        {"/write_bug_report/", Method::Post, &TarvikService::takeCrashLog},
    };
    const QString path = request.url().path();
    for (const Route &route : routes) {
        if (path != QLatin1String(route.path))
            continue;
        QHttpServerResponder responder = makeResponder(request, socket);
        if (request.method() != route.method)
            refuse(responder, Status::MethodNotAllowed);
        else
            (this->*route.handler)(request, responder);
        return true;
    }
    return false;
}

void TarvikService::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    QHttpServerResponder responder = makeResponder(request, socket);
    refuse(responder, Status::NotFound);
}

void TarvikService::answerRates(const QHttpServerRequest &request, QHttpServerResponder &responder) const
{
    if (!isSigned(queryValue(request, QStringLiteral("appkey"))))
        return refuse(responder, Status::Forbidden);
    bool isNumber = false;
    const int currency = request.query().queryItemValue(QStringLiteral("currency")).toInt(&isNumber);
    const std::optional<QJsonObject> rates = isNumber ? m_rates.ratesAgainst(currency) : std::nullopt;
    if (!rates)
        return refuse(responder, Status::NotFound);
    answerJson(responder, *rates);
}

void TarvikService::answerVersion(const QHttpServerRequest &request, QHttpServerResponder &responder) const
{
    if (!isSigned(queryValue(request, QStringLiteral("app_key"))))
        return refuse(responder, Status::Forbidden);
    answerJson(responder, QJsonObject{{QStringLiteral("version"), m_config.latestVersion}});
}

// The body is "app_key=" + signature + "&description=" + the log, unescaped: the log may hold
// any "&" or "=", so the body is taken apart by position, not as a form.
void TarvikService::takeCrashLog(const QHttpServerRequest &request, QHttpServerResponder &responder) const
{
    const QByteArray body = request.body();
    const qsizetype descriptionStart =
        crashLogSignatureField.size() + signatureLength + crashLogDescriptionField.size();
    const bool wellFormed = body.startsWith(crashLogSignatureField) && body.size() >= descriptionStart &&
                            body.mid(descriptionStart - crashLogDescriptionField.size(),
                                     crashLogDescriptionField.size()) == crashLogDescriptionField;
    if (!wellFormed || !isSigned(body.mid(crashLogSignatureField.size(), signatureLength)))
        return refuse(responder, Status::Forbidden);
    refuse(responder, statusOf(m_crashLogs.store(body.mid(descriptionStart))));
}
