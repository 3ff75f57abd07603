#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QString>
#include <QStringList>

#include <optional>

// How one run of the service is set up: from the command line, optionally over a JSON
// configuration file whose member names are the long option names (the command line wins).
struct ServiceConfig
{
    QHostAddress address = QHostAddress::LocalHost;
    quint16 port = 8765;
    QString ratesFile = QStringLiteral("rates.json");
    QString latestVersion = QStringLiteral("1.2");
    QString crashFolder = QStringLiteral("crash-logs");
    qint64 crashFolderLimitBytes = 64LL * 1024 * 1024;
    qint64 crashLogLimitBytes = 1024LL * 1024;
    QByteArray appKey;
    bool usesDevelopmentKey = false;
    // Bounds on clients, as other HTTP servers keep them: the connections open at once, in all and
    // from one address, and how long a head and each stretch of a body may take; how long a head
    // may go without a byte, and how slowly it may come, before it gives way to anyone, and a body
    // may pause before it gives way, and before it ends.
    int maxConnections = 512;
    int maxConnectionsPerPeer = 64;
    int headTimeoutMilliseconds = 10000;
    qint64 bodyMinBytesPerSecond = 1024;
    int headGraceMilliseconds = 2000;
    qint64 headMinBytesPerSecond = 16;
    int bodyStallMilliseconds = 10000;
    int bodyTimeoutMilliseconds = 60000;

    // The arguments as the program got them, the program's name first. On failure `error`
    // says why (never with the key in it).
    static std::optional<ServiceConfig> fromArguments(const QStringList &arguments, QString *error);
};
