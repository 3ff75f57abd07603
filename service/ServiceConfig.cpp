#include "ServiceConfig.h"

#include <QCommandLineParser>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The same value that the development "Settings" list of the application holds; an
// installation gives its own key in a file.
const QByteArray developmentKey = QByteArrayLiteral("tarvik-development-key");

const QString optAddress = QStringLiteral("address");
const QString optPort = QStringLiteral("port");
const QString optRates = QStringLiteral("rates");
const QString optVersion = QStringLiteral("latest-version");
const QString optCrashFolder = QStringLiteral("crash-folder");
const QString optCrashFolderLimit = QStringLiteral("crash-folder-limit");
const QString optCrashLogLimit = QStringLiteral("crash-log-limit");
const QString optKeyFile = QStringLiteral("key-file");
const QString optConfig = QStringLiteral("config");

void addOptions(QCommandLineParser &parser)
{
    parser.addHelpOption();
    parser.addOptions({
        {optAddress, QStringLiteral("Address to listen on (default 127.0.0.1)."), QStringLiteral("address")},
        {optPort, QStringLiteral("Port to listen on (default 8765; 0 picks a free one)."),
         QStringLiteral("port")},
        {optRates, QStringLiteral("JSON file of exchange rates (default rates.json)."),
         QStringLiteral("file")},
        {optVersion, QStringLiteral("Latest version of the application (default 1.2)."),
         QStringLiteral("text")},
        {optCrashFolder, QStringLiteral("Folder for uploaded crash logs (default crash-logs)."),
         QStringLiteral("folder")},
        {optCrashFolderLimit, QStringLiteral("Most bytes the crash-log folder may hold."),
         QStringLiteral("bytes")},
        {optCrashLogLimit, QStringLiteral("Most bytes of one crash log."), QStringLiteral("bytes")},
        {optKeyFile, QStringLiteral("File holding the application key (default: the development key)."),
         QStringLiteral("file")},
        {optConfig, QStringLiteral("JSON configuration file with the options above as members."),
         QStringLiteral("file")},
    });
}

// One option's text: the command line first, then the configuration file.
class OptionSource
{
public:
    OptionSource(const QCommandLineParser &parser, const QJsonObject &file) : m_parser(parser), m_file(file)
    {}

    std::optional<QString> text(const QString &name) const
    {
        if (m_parser.isSet(name))
            return m_parser.value(name);
        const QJsonValue value = m_file.value(name);
        if (value.isString())
            return value.toString();
        if (value.isDouble())
            return QString::number(value.toDouble(), 'f', 0);
        return std::nullopt;
    }

private:
    const QCommandLineParser &m_parser;
    const QJsonObject &m_file;
};

// A misspelt member would otherwise leave its default in force without a word.
bool knowsEveryMember(const QJsonObject &object, const QString &path, QString *error)
{
    const QStringList known = {optAddress,          optPort,          optRates,  optVersion, optCrashFolder,
                               optCrashFolderLimit, optCrashLogLimit, optKeyFile};
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!known.contains(it.key())) {
            *error =
                QStringLiteral("the configuration file %1 has an unknown member \"%2\"").arg(path, it.key());
            return false;
        }
        if (!it.value().isString() && !it.value().isDouble()) {
            *error = QStringLiteral("the member \"%1\" of %2 must be a text or a number").arg(it.key(), path);
            return false;
        }
    }
    return true;
}

bool readConfigFile(const QString &path, QJsonObject *object, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read the configuration file %1").arg(path);
        return false;
    }
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject()) {
        *error = QStringLiteral("the configuration file %1 is not a JSON object").arg(path);
        return false;
    }
    *object = document.object();
    return knowsEveryMember(*object, path, error);
}

bool readKeyFile(const QString &path, QByteArray *key, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read the key file %1").arg(path);
        return false;
    }
    *key = file.readAll().trimmed();
    if (key->isEmpty()) {
        *error = QStringLiteral("the key file %1 is empty").arg(path);
        return false;
    }
    return true;
}

bool readNumber(const OptionSource &source, const QString &name, qint64 lowest, qint64 highest, qint64 *out,
                QString *error)
{
    const std::optional<QString> text = source.text(name);
    if (!text)
        return true;
    bool ok = false;
    const qint64 value = text->toLongLong(&ok);
    if (!ok || value < lowest || value > highest) {
        *error =
            QStringLiteral("--%1 must be a whole number from %2 to %3").arg(name).arg(lowest).arg(highest);
        return false;
    }
    *out = value;
    return true;
}

bool applyOptions(const OptionSource &source, ServiceConfig &config, QString *error)
{
    if (const auto address = source.text(optAddress); address && !config.address.setAddress(*address)) {
        *error = QStringLiteral("--address is not an IP address");
        return false;
    }
    qint64 port = config.port;
    if (!readNumber(source, optPort, 0, 65535, &port, error) ||
        !readNumber(source, optCrashFolderLimit, 0, Q_INT64_C(1) << 40, &config.crashFolderLimitBytes,
                    error) ||
        !readNumber(source, optCrashLogLimit, 0, Q_INT64_C(1) << 30, &config.crashLogLimitBytes, error))
        return false;
    config.port = quint16(port);
    config.ratesFile = source.text(optRates).value_or(config.ratesFile);
    config.latestVersion = source.text(optVersion).value_or(config.latestVersion);
    config.crashFolder = source.text(optCrashFolder).value_or(config.crashFolder);
    if (const auto keyFile = source.text(optKeyFile))
        return readKeyFile(*keyFile, &config.appKey, error);
    config.appKey = developmentKey;
    config.usesDevelopmentKey = true;
    return true;
}

} // namespace

std::optional<ServiceConfig> ServiceConfig::fromArguments(const QStringList &arguments, QString *error)
{
    QCommandLineParser parser;
    addOptions(parser);
    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return std::nullopt;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        *error = parser.helpText();
        return std::nullopt;
    }
    QJsonObject fileOptions;
    if (parser.isSet(optConfig) && !readConfigFile(parser.value(optConfig), &fileOptions, error))
        return std::nullopt;
    ServiceConfig config;
    if (!applyOptions(OptionSource(parser, fileOptions), config, error))
        return std::nullopt;
    return config;
}
