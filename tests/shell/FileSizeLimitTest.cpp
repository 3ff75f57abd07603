#include "FileSizeLimit.h"
#include "MoneyDocument.h"
#include "PostingFixture.h"
#include "TestEnvironment.h"

#include <ChildProgress.h>
#include <CrashHandler.h>
#include <ScriptedAlertPresenter.h>
#include <ScriptedFilePanel.h>
#include <TableExport.h>

#include <QCoreApplication>
#include <QProcess>

#include <csignal>

namespace {

const char *const childVariable = "TARVIK_FILE_SIZE_LIMIT_CHILD";

// The process started by the next test: it starts as the program does, under a file-size limit
// (`ulimit -f`) with the signal a write past it raises at its default, then posts and exports
// past the limit.
class FileSizeLimitChild : public PostingFixture
{
protected:
    void SetUp() override
    {
        if (!qEnvironmentVariableIsSet(childVariable))
            GTEST_SKIP() << "run by FileSizeLimit.AWritePastItIsRefusedInWordsAndTheProgramGoesOn";
        PostingFixture::SetUp();
        execSql("PRAGMA journal_mode=DELETE"); // the program's journal, a file of its own
    }
};

} // namespace

TEST_F(FileSizeLimitChild, PostsAndExportsPastTheLimit)
{
    std::signal(SIGXFSZ, SIG_DFL);
    CrashHandler::install(TestEnvironment::freshFolder(), QStringLiteral("Tarvik One")); // as main does
    auto receipt = moneyDocument(DocType::MoneyFromContragent, 75, at(2026, 3, 10));
    receipt->setContragentID(addContragent("Customer"));
    receipt->setAccountToID(addAccount("Cash"));
    const QString exported = TestEnvironment::freshFolder() + QStringLiteral("/report");
    FileSizeLimit limit(1024, FileSizeLimit::Signal::AsItIs);
    ASSERT_TRUE(limit.isSet());

    EXPECT_FALSE(confirm(*receipt));
    ASSERT_FALSE(inputs.alerts.isEmpty());
    EXPECT_TRUE(inputs.alerts.join(QString()).contains(connector.writeFailureText()))
        << qPrintable(inputs.alerts.join(QString()));
    EXPECT_TRUE(inputs.alerts.join(QString()).contains(
        QStringLiteral("The project file cannot be written: The file is too large")))
        << qPrintable(inputs.alerts.join(QString()));

    ScriptedFilePanel panel;
    ScriptedAlertPresenter alerts;
    panel.enqueueAnswer({exported});
    QList<QStringList> rows(100, {QStringLiteral("Tea"), QStringLiteral("1 234.50")});
    EXPECT_FALSE(TableExport::save(TableExport::html({QStringLiteral("Name"), QStringLiteral("Sum")}, rows)));
    ASSERT_EQ(alerts.shown().size(), 1);
    EXPECT_EQ(alerts.shown()[0].request.informativeText,
              exported + QStringLiteral(".xls: The file is too large"));
    CrashHandler::uninstall();
}

TEST(FileSizeLimit, AWritePastItIsRefusedInWordsAndTheProgramGoesOn)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(childVariable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=FileSizeLimitChild.PostsAndExportsPastTheLimit")});
    ASSERT_TRUE(ChildProgress::waitForFinished(child));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << "ended by the file-size limit";
    EXPECT_EQ(child.exitCode(), 0) << output.constData();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.constData();
}
