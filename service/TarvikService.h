#pragma once

#include "CrashLogStore.h"
#include "RatesTable.h"
#include "ServiceConfig.h"
#include "SignatureCheck.h"

#include <QAbstractHttpServer>
#include <QHttpServerResponder>

#include <functional>

class QHttpServerRequest;

// The program's web service: exchange rates ("/rates/"), the latest version ("/get_version/")
// and the intake of crash logs ("/write_bug_report/"). Every request must carry the signature of
// this hour or the one before; any other is answered 403 without a JSON object.
class TarvikService : public QAbstractHttpServer
{
    Q_OBJECT

public:
    using Clock = std::function<qint64()>; // whole seconds since 1970

    explicit TarvikService(const ServiceConfig &config, QObject *parent = nullptr);

    // Listens on the configured address and port; the port taken, 0 on failure.
    quint16 start();

    void setClock(Clock clock) { m_clock = std::move(clock); }

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    void answerRates(const QHttpServerRequest &request, QHttpServerResponder &responder) const;
    void answerVersion(const QHttpServerRequest &request, QHttpServerResponder &responder) const;
    void takeCrashLog(const QHttpServerRequest &request, QHttpServerResponder &responder) const;
    bool isSigned(const QByteArray &signature) const;

    ServiceConfig m_config;
    SignatureCheck m_signatures;
    RatesTable m_rates;
    CrashLogStore m_crashLogs;
    Clock m_clock;
};
