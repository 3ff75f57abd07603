#include "ServiceConfig.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QString fileWith(const QString &name, const QByteArray &content)
{
    const QString path = TestEnvironment::freshFolder() + QLatin1Char('/') + name;
    EXPECT_TRUE(TestFiles::write(path, content));
    return path;
}

std::optional<ServiceConfig> parse(QStringList arguments, QString *error)
{
    arguments.prepend(QStringLiteral("tarvik-service"));
    return ServiceConfig::fromArguments(arguments, error);
}

} // namespace

TEST(ServiceConfig, DefaultsServeLoopbackWithTheDevelopmentKey)
{
    QString error;
    const std::optional<ServiceConfig> config = parse({}, &error);
    ASSERT_TRUE(config) << error.toStdString();
    EXPECT_EQ(config->address, QHostAddress(QHostAddress::LocalHost));
    EXPECT_EQ(config->port, 8765);
    EXPECT_TRUE(config->usesDevelopmentKey);
    EXPECT_EQ(config->appKey, QByteArray("tarvik-development-key"));
}

TEST(ServiceConfig, CommandLineWinsOverTheConfigurationFile)
{
    const QString keyFile = fileWith(QStringLiteral("key"), "installation-key\n");
    const QString configFile =
        fileWith(QStringLiteral("service.json"),
                 QStringLiteral(
                     R"({"port": 9000, "rates": "/srv/rates.json", "latest-version": "1.3", "key-file": "%1",
                          "crash-folder-limit": 5000})")
                     .arg(keyFile)
                     .toUtf8());
    QString error;
    const std::optional<ServiceConfig> config = parse(
        {QStringLiteral("--config"), configFile, QStringLiteral("--port"), QStringLiteral("0")}, &error);
    ASSERT_TRUE(config) << error.toStdString();
    EXPECT_EQ(config->port, 0);
    EXPECT_EQ(config->ratesFile, QStringLiteral("/srv/rates.json"));
    EXPECT_EQ(config->latestVersion, QStringLiteral("1.3"));
    EXPECT_EQ(config->crashFolderLimitBytes, 5000);
    EXPECT_EQ(config->appKey, QByteArray("installation-key"));
    EXPECT_FALSE(config->usesDevelopmentKey);
}

TEST(ServiceConfig, RefusesBadValuesWithoutShowingTheKey)
{
    const QString keyFile = fileWith(QStringLiteral("key"), "secret-installation-key");
    const QString emptyKeyFile = fileWith(QStringLiteral("empty"), "\n");
    const QStringList bad[] = {
        {QStringLiteral("--port"), QStringLiteral("70000"), QStringLiteral("--key-file"), keyFile},
        {QStringLiteral("--address"), QStringLiteral("example"), QStringLiteral("--key-file"), keyFile},
        {QStringLiteral("--key-file"), emptyKeyFile},
        {QStringLiteral("--key-file"), keyFile + QStringLiteral(".missing")},
        {QStringLiteral("--config"), keyFile},
        {QStringLiteral("--config"), fileWith(QStringLiteral("typo.json"), R"({"rate": "/srv/rates.json"})")},
        {QStringLiteral("--config"), fileWith(QStringLiteral("nested.json"), R"({"config": "other.json"})")},
        {QStringLiteral("--config"), fileWith(QStringLiteral("type.json"), R"({"port": [8000]})")},
    };
    for (const QStringList &arguments : bad) {
        QString error;
        EXPECT_FALSE(parse(arguments, &error)) << arguments.join(u' ').toStdString();
        EXPECT_FALSE(error.isEmpty());
        EXPECT_FALSE(error.contains(QStringLiteral("secret")));
    }
}
