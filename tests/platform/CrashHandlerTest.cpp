#include "CrashHandler.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <csignal>

#include <gtest/gtest.h>

namespace {

const QString applicationName = QStringLiteral("Tarvik One");

QStringList logsIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files);
}

// Dereferenced through a volatile pointer so the compiler keeps the fault.
void writeThroughNull()
{
    volatile int *volatile nowhere = nullptr;
    *nowhere = 1;
}

class CrashHandlerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        GTEST_FLAG_SET(death_test_style, "fast");
        m_folder = TestEnvironment::freshFolder() + QStringLiteral("/DiagnosticReports");
        ASSERT_TRUE(CrashHandler::install(m_folder, applicationName));
    }
    void TearDown() override { CrashHandler::uninstall(); }

    // The one log the dead child left, checked for what the uploader needs.
    void expectOneLogFor(const char *signalText)
    {
        const QStringList logs = logsIn(m_folder);
        ASSERT_EQ(logs.size(), 1);
        EXPECT_TRUE(logs.first().startsWith(applicationName + QLatin1Char('_')));
        EXPECT_TRUE(logs.first().endsWith(QStringLiteral(".crash")));
        const QByteArray log = TestFiles::read(m_folder + QLatin1Char('/') + logs.first());
        EXPECT_TRUE(log.startsWith("Process: Tarvik One [")) << log.constData();
        EXPECT_TRUE(log.contains(signalText)) << log.constData();
        EXPECT_TRUE(log.contains("\nThread 0 Crashed:\n")) << log.constData();
        QFile::remove(m_folder + QLatin1Char('/') + logs.first());
    }

    QString m_folder;
};

} // namespace

TEST_F(CrashHandlerTest, WritesALogAndDiesOfTheSameSignal)
{
    struct Case
    {
        int signal;
        const char *text;
    };
    const Case cases[] = {{SIGSEGV, "Signal: 11 (SIGSEGV)"},
                          {SIGABRT, "Signal: 6 (SIGABRT)"},
                          {SIGFPE, "Signal: 8 (SIGFPE)"},
                          {SIGBUS, "Signal: 7 (SIGBUS)"},
                          {SIGILL, "Signal: 4 (SIGILL)"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EXIT(raise(c.signal), testing::KilledBySignal(c.signal), "");
        expectOneLogFor(c.text);
    }
}

TEST_F(CrashHandlerTest, CatchesARealFault)
{
    EXPECT_EXIT(writeThroughNull(), testing::KilledBySignal(SIGSEGV), "");
    expectOneLogFor("Signal: 11 (SIGSEGV)");
}

TEST_F(CrashHandlerTest, LeavesNothingWhileTheProgramLives)
{
    EXPECT_TRUE(logsIn(m_folder).isEmpty());
    EXPECT_EQ(CrashHandler::crashLogFolder(),
              QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                  QStringLiteral("/DiagnosticReports"));
}
