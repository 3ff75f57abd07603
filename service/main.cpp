#include "ServiceConfig.h"
#include "TarvikService.h"

#include <CrashHandler.h>

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    // A crash log past the file-size limit is refused, not the end of the service.
    CrashHandler::failWritesPastFileSizeLimit();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tarvik-service"));

    QString error;
    const std::optional<ServiceConfig> config =
        ServiceConfig::fromArguments(QCoreApplication::arguments(), &error);
    if (!config) {
        const bool help = error.startsWith(QStringLiteral("Usage:"));
        std::fprintf(help ? stdout : stderr, "%s\n", qPrintable(error));
        return help ? 0 : 2;
    }
    if (config->usesDevelopmentKey)
        std::fprintf(stderr, "tarvik-service: no --key-file given, using the development key\n");

    TarvikService service(*config);
    const quint16 port = service.start();
    if (port == 0) {
        std::fprintf(stderr, "tarvik-service: cannot listen on %s:%u\n",
                     qPrintable(config->address.toString()), unsigned(config->port));
        return 1;
    }
    std::fprintf(stdout, "tarvik-service listening on %s:%u\n", qPrintable(config->address.toString()),
                 unsigned(port));
    std::fflush(stdout);
    return app.exec();
}
