#include "CrashReporter.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "WebServiceClient.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

void writeFile(const QString &path, const QByteArray &content = "log")
{
    ASSERT_TRUE(TestFiles::write(path, content));
}

} // namespace

TEST(CrashReporter, DescriptionWritesLineFeedsAndStopsBeforeThreadOne)
{
    struct Case
    {
        QString log;
        QString description;
    };
    const Case cases[] = {
        {QStringLiteral("Process: Shop\nThread 0 Crashed:\nframe\nThread 1:\nframe"),
         QStringLiteral("Process: Shop<br>Thread 0 Crashed:<br>frame<br>")},
        {QStringLiteral("a\nTHREAD 1 x\nb"), QStringLiteral("a<br>")},
        {QStringLiteral("a\r\nb\n&c=d+e"), QStringLiteral("a\r<br>b<br>&c=d+e")},
        {QString(), QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CrashReporter::description(c.log), c.description) << c.log.toStdString();
}

TEST(CrashReporter, FindsOnlyRegularFilesNamedAfterTheApplication)
{
    const QString folder = TestEnvironment::freshFolder();
    const QString prefix = QStringLiteral("Shop Ledger");
    writeFile(folder + QStringLiteral("/Shop Ledger_2015-03-01-101010_host.crash"));
    writeFile(folder + QStringLiteral("/Other_2015-03-01-101010_host.crash"));
    writeFile(folder + QStringLiteral("/shop ledger_2015-03-01-101010_host.crash"));
    writeFile(folder + QStringLiteral("/Retired/Shop Ledger_2014.crash"));
    writeFile(folder + QStringLiteral("/Shop Ledger Old/Shop Ledger_2013.crash"));
    writeFile(folder + QStringLiteral("/Shop Ledger Old/notes.txt"));
    writeFile(TestEnvironment::freshFolder() + QStringLiteral("/outside"));
    QFile::link(folder + QStringLiteral("/Other_2015-03-01-101010_host.crash"),
                folder + QStringLiteral("/Shop Ledger_link.crash"));
    // Reading a pipe would wait for a writer forever.
    ASSERT_EQ(mkfifo(QFile::encodeName(folder + QStringLiteral("/Shop Ledger_pipe.crash")).constData(), 0600),
              0);
    EXPECT_EQ(CrashReporter::findReports(folder, prefix),
              (QStringList{folder + QStringLiteral("/Shop Ledger Old/Shop Ledger_2013.crash"),
                           folder + QStringLiteral("/Shop Ledger_2015-03-01-101010_host.crash")}));
    EXPECT_TRUE(CrashReporter::findReports(folder + QStringLiteral("/missing"), prefix).isEmpty());
    EXPECT_TRUE(CrashReporter::findReports(folder, QString()).isEmpty());
}

TEST(CrashReporter, NothingToSendReadsNoSettings)
{
    int reads = 0;
    WebServiceClient::setSettingsSource([&reads] {
        ++reads;
        return QVariantMap();
    });
    CrashReporter::sendReports({});
    WebServiceClient::setSettingsSource({});
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(WebServiceClient::pendingRequests(), 0);
}
