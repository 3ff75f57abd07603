#include "Constants.h"
#include "CrashHandler.h"
#include "CrashReporter.h"
#include "CurrencyRatesDownload.h"
#include "LoopbackExchange.h"
#include "NotificationCount.h"
#include "ProjectIdentity.h"
#include "RatesProject.h"
#include "TarvikService.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "VersionCheck.h"
#include "WebServiceClient.h"

#include <QDir>
#include <QFile>

#include <csignal>

#include <gtest/gtest.h>

namespace {

const QString serviceKey = QStringLiteral("integration-key");

void writeFile(const QString &path, const QByteArray &content)
{
    ASSERT_TRUE(TestFiles::write(path, content));
}

// The real service on a free loopback port, and the application's clients pointed at it.
class ClientServiceTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = TestEnvironment::freshFolder();
        m_appCrashFolder = CrashHandler::crashLogFolder();
        QDir(m_appCrashFolder).removeRecursively();
        writeFile(m_folder + QStringLiteral("/rates.json"), R"({"2": 1, "3": 1.25, "4": 0.5})");
        startService(QStringLiteral("1.3"));
        useKey(serviceKey);
        ProjectIdentity::setSource([this] { return m_project; });
    }

    void TearDown() override
    {
        EXPECT_TRUE(waitUntil([] { return WebServiceClient::pendingRequests() == 0; }));
        WebServiceClient::setSettingsSource({});
        ProjectIdentity::setSource({});
    }

    void startService(const QString &latestVersion, qint64 crashLogLimit = 4096)
    {
        ServiceConfig config;
        config.port = 0;
        config.appKey = serviceKey.toUtf8();
        config.latestVersion = latestVersion;
        config.ratesFile = m_folder + QStringLiteral("/rates.json");
        config.crashFolder = m_folder + QStringLiteral("/received");
        config.crashLogLimitBytes = crashLogLimit;
        m_service = std::make_unique<TarvikService>(config);
        m_port = m_service->start();
        ASSERT_NE(m_port, 0);
    }

    void useKey(const QString &appKey)
    {
        const QVariantMap list{{QStringLiteral("app_key"), appKey},
                               {QStringLiteral("server"), QStringLiteral("http://127.0.0.1:%1").arg(m_port)}};
        WebServiceClient::setSettingsSource([list] { return list; });
    }

    static bool answered()
    {
        return waitUntil([] { return WebServiceClient::pendingRequests() == 0; });
    }

    QStringList received() const
    {
        return QDir(m_folder + QStringLiteral("/received")).entryList(QDir::Files);
    }
    QByteArray firstReceived() const
    {
        return TestFiles::read(m_folder + QStringLiteral("/received/") + received().value(0));
    }

    QString m_folder;
    QString m_appCrashFolder;
    QString m_project = QStringLiteral("project-a");
    std::unique_ptr<TarvikService> m_service;
    quint16 m_port = 0;
};

} // namespace

TEST_F(ClientServiceTest, RatesAreStoredWithoutTouchingOtherParameters)
{
    RatesProject project(2);
    ASSERT_TRUE(project.isReady());
    NotificationCount notices(CurrencyUpdatedNotification);
    ASSERT_TRUE(CurrencyRatesDownload::updateCurrencies(project.connector(), *project.params()));
    // The user applies new parameters while the request runs: they must survive the answer.
    std::unique_ptr<Params> edited = project.params();
    edited->setCompanyName(QStringLiteral("Renamed"));
    ASSERT_EQ(project.connector().update(*edited), 1);

    ASSERT_TRUE(answered());
    EXPECT_EQ(notices.count(), 1);
    EXPECT_DOUBLE_EQ(project.rateOf(3), 1.25);
    EXPECT_DOUBLE_EQ(project.rateOf(4), 0.5);
    EXPECT_DOUBLE_EQ(project.rateOf(5), 1.0);
    EXPECT_GT(project.params()->lastCurrencyUpdate(), 0);
    EXPECT_EQ(project.params()->companyName(), QStringLiteral("Renamed"));
}

TEST_F(ClientServiceTest, AnAnswerForAProjectNoLongerOpenIsDropped)
{
    RatesProject project(2);
    ASSERT_TRUE(project.isReady());
    NotificationCount rateNotices(CurrencyUpdatedNotification);
    NotificationCount versionNotices(HasNewVersionNotification);
    ASSERT_TRUE(CurrencyRatesDownload::updateCurrencies(project.connector(), *project.params()));
    ASSERT_TRUE(VersionCheck::checkUpdate());
    m_project = QStringLiteral("project-b");
    ASSERT_TRUE(answered());
    EXPECT_EQ(rateNotices.count(), 0);
    EXPECT_EQ(versionNotices.count(), 0);
    EXPECT_DOUBLE_EQ(project.rateOf(3), 1.0);
    EXPECT_EQ(project.params()->lastCurrencyUpdate(), 0);
}

TEST_F(ClientServiceTest, ANewerVersionRaisesTheNotice)
{
    {
        NotificationCount notices(HasNewVersionNotification);
        ASSERT_TRUE(VersionCheck::checkUpdate());
        ASSERT_TRUE(answered());
        EXPECT_EQ(notices.count(), 1);
    }
    startService(applicationVersion);
    useKey(serviceKey);
    NotificationCount notices(HasNewVersionNotification);
    ASSERT_TRUE(VersionCheck::checkUpdate());
    ASSERT_TRUE(answered());
    EXPECT_EQ(notices.count(), 0);
}

TEST_F(ClientServiceTest, CrashLogsAreUploadedThenDeleted)
{
    const QString ours = m_appCrashFolder + QStringLiteral("/Tarvik One_2026-12-13_host.crash");
    const QString other = m_appCrashFolder + QStringLiteral("/Other_2026-12-13_host.crash");
    writeFile(ours, "Process: Tarvik One\nThread 0 Crashed:\nframe a&b=c\nThread 1:\nframe");
    writeFile(other, "Process: Other");
    CrashReporter::sendPendingReports();
    ASSERT_TRUE(answered());
    EXPECT_FALSE(QFile::exists(ours));
    EXPECT_TRUE(QFile::exists(other));
    ASSERT_EQ(received().size(), 1);
    EXPECT_EQ(firstReceived(), QByteArray("Process: Tarvik One<br>Thread 0 Crashed:<br>frame a&b=c<br>"));
}

TEST_F(ClientServiceTest, ALogFromARealCrashReachesTheService)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    ASSERT_TRUE(CrashHandler::install(m_appCrashFolder, QStringLiteral("Tarvik One")));
    EXPECT_EXIT(raise(SIGSEGV), testing::KilledBySignal(SIGSEGV), "");
    CrashHandler::uninstall();
    ASSERT_EQ(CrashReporter::findReports().size(), 1);
    CrashReporter::sendPendingReports();
    ASSERT_TRUE(answered());
    EXPECT_TRUE(CrashReporter::findReports().isEmpty());
    ASSERT_EQ(received().size(), 1);
    EXPECT_TRUE(firstReceived().startsWith("Process: Tarvik One [")) << firstReceived().constData();
    EXPECT_TRUE(firstReceived().contains("Signal: 11 (SIGSEGV)<br>"));
}

TEST_F(ClientServiceTest, RefusedRequestsLeaveEverythingAsItWas)
{
    const QString tooLong = m_appCrashFolder + QStringLiteral("/Tarvik One_long.crash");
    const QString ours = m_appCrashFolder + QStringLiteral("/Tarvik One_short.crash");
    writeFile(tooLong, QByteArray(5000, 'x'));
    writeFile(ours, "short");
    RatesProject project(2);
    ASSERT_TRUE(project.isReady());
    NotificationCount rateNotices(CurrencyUpdatedNotification);
    NotificationCount versionNotices(HasNewVersionNotification);

    useKey(QStringLiteral("not-the-service-key")); // every request answered 403
    ASSERT_TRUE(CurrencyRatesDownload::updateCurrencies(project.connector(), *project.params()));
    ASSERT_TRUE(VersionCheck::checkUpdate());
    CrashReporter::sendPendingReports();
    ASSERT_TRUE(answered());
    EXPECT_EQ(rateNotices.count(), 0);
    EXPECT_EQ(versionNotices.count(), 0);
    EXPECT_DOUBLE_EQ(project.rateOf(3), 1.0);
    EXPECT_TRUE(QFile::exists(ours));
    EXPECT_TRUE(received().isEmpty());

    useKey(serviceKey); // the short log is taken, the one over the service's limit (413) stays
    CrashReporter::sendPendingReports();
    ASSERT_TRUE(answered());
    EXPECT_FALSE(QFile::exists(ours));
    EXPECT_TRUE(QFile::exists(tooLong));
    EXPECT_EQ(received().size(), 1);
}
