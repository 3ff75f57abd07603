#include "TableExport.h"
#include "ScriptedAlertPresenter.h"
#include "ScriptedFilePanel.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>

namespace {

QByteArray utf16le(const char *ascii)
{
    QByteArray bytes("\xFF\xFE", 2);
    for (const char *c = ascii; *c; ++c) {
        bytes.append(*c);
        bytes.append('\0');
    }
    return bytes;
}

TEST(TableExport, BuildsOneLineOfMarkup)
{
    const QString text = TableExport::html(
        {QStringLiteral("Name"), QStringLiteral("Sum")},
        {{QStringLiteral("Tea"), QStringLiteral("1 234.50")}, {QStringLiteral("Cups"), QString()}});
    EXPECT_EQ(text,
              QStringLiteral("<table><tr><td>Name</td><td>Sum</td></tr><tr><td>Tea</td><td>1 234.50</td></tr>"
                             "<tr><td>Cups</td><td></td></tr></table>"));
}

TEST(TableExport, NoRowsGiveTheHeaderAlone)
{
    EXPECT_EQ(TableExport::html({QStringLiteral("Name")}, {}),
              QStringLiteral("<table><tr><td>Name</td></tr></table>"));
}

TEST(TableExport, EscapesMarkupCharacters)
{
    EXPECT_EQ(TableExport::html({QStringLiteral("A&B")}, {{QStringLiteral("<b>1 > 0</b>")}}),
              QStringLiteral(
                  "<table><tr><td>A&amp;B</td></tr><tr><td>&lt;b&gt;1 &gt; 0&lt;/b&gt;</td></tr></table>"));
}

TEST(TableExport, EncodesUtf16LittleEndianWithByteOrderMark)
{
    EXPECT_EQ(TableExport::encode(QStringLiteral("<td>")), utf16le("<td>"));
    EXPECT_EQ(TableExport::encode(QString(QChar(0x0416))), QByteArray("\xFF\xFE\x16\x04", 4));
}

TEST(TableExport, HiddenColumnTitlesAreWrittenToo)
{
    QStandardItemModel model(0, 3);
    model.setHorizontalHeaderLabels(
        {QStringLiteral("Name"), QStringLiteral("Code"), QStringLiteral("Hidden")});
    EXPECT_EQ(TableExport::columnTitles(model),
              (QStringList{QStringLiteral("Name"), QStringLiteral("Code"), QStringLiteral("Hidden")}));
}

TEST(TableExport, SavesWithXlsAppendedAndReplacesAnExistingFile)
{
    const QString folder = TestEnvironment::freshFolder();
    const QString chosen = folder + QStringLiteral("/report");
    QFile existing(chosen + QStringLiteral(".xls"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("old");
    existing.close();

    ScriptedFilePanel panel;
    panel.enqueueAnswer({chosen});
    EXPECT_TRUE(TableExport::save(QStringLiteral("<table></table>")));

    ASSERT_EQ(panel.savePanels().size(), 1);
    EXPECT_EQ(panel.savePanels()[0].title, QStringLiteral("Export table to .xls"));
    EXPECT_EQ(panel.savePanels()[0].nameFieldLabel, QStringLiteral("Name"));
    EXPECT_EQ(panel.savePanels()[0].prompt, QStringLiteral("Export"));
    EXPECT_EQ(TestFiles::read(chosen + QStringLiteral(".xls")), utf16le("<table></table>"));
    EXPECT_FALSE(QFileInfo::exists(chosen));
}

TEST(TableExport, XlsIsAppendedToWhateverNameIsChosen)
{
    const struct
    {
        const char *chosen;
        const char *written;
    } cases[] = {
        {"report", "report.xls"},
        {"report.xls", "report.xls.xls"},
        {"report.XLS", "report.XLS.xls"},
        {"report.xlsx", "report.xlsx.xls"},
        {"report.xls.txt", "report.xls.txt.xls"},
    };
    for (const auto &c : cases) {
        const QString folder = TestEnvironment::freshFolder();
        ScriptedFilePanel panel;
        panel.enqueueAnswer({folder + QLatin1Char('/') + QLatin1String(c.chosen)});
        EXPECT_TRUE(TableExport::save(QStringLiteral("<table></table>"))) << c.chosen;
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QLatin1String(c.written)}) << c.chosen;
    }
}

TEST(TableExport, CancelledPanelWritesNothing)
{
    const QString folder = TestEnvironment::freshFolder();
    ScriptedFilePanel panel;
    panel.enqueueCancel();
    EXPECT_FALSE(TableExport::save(QStringLiteral("<table></table>")));
    EXPECT_TRUE(QDir(folder).isEmpty());
}

TEST(TableExport, FailedWriteShowsAnAlert)
{
    ScriptedFilePanel panel;
    ScriptedAlertPresenter alerts;
    panel.enqueueAnswer({TestEnvironment::freshFolder() + QStringLiteral("/missing/folder/report")});
    EXPECT_FALSE(TableExport::save(QStringLiteral("<table></table>")));
    ASSERT_EQ(alerts.shown().size(), 1);
    EXPECT_EQ(alerts.shown()[0].request.messageText, QStringLiteral("Can't export the table"));
}

const QByteArray olderExport = QByteArrayLiteral("the user's older, complete export");
const char *const fullDiskVariable = "TARVIK_TABLE_EXPORT_FULL_DISK";

// Far more than the small room the tests below leave for it.
QString largeTable()
{
    QList<QStringList> rows;
    for (int row = 0; row < 20000; ++row)
        rows.append({QStringLiteral("Product %1").arg(row), QStringLiteral("1 234.50")});
    return TableExport::html({QStringLiteral("Name"), QStringLiteral("Sum")}, rows);
}

// Exports the large table over an older file in `folder`, where it cannot be written whole:
// the export refuses, keeps the older file, leaves no file beside it and says why.
void expectShortWriteRefused(const QString &folder, const QString &reason)
{
    const QString chosen = folder + QStringLiteral("/report");
    const QString written = chosen + QStringLiteral(".xls");
    ASSERT_TRUE(TestFiles::write(written, olderExport));
    ScriptedFilePanel panel;
    ScriptedAlertPresenter alerts;
    panel.enqueueAnswer({chosen});
    EXPECT_FALSE(TableExport::save(largeTable()));
    EXPECT_EQ(TestFiles::read(written), olderExport);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("report.xls")});
    ASSERT_EQ(alerts.shown().size(), 1);
    EXPECT_EQ(alerts.shown()[0].request.messageText, QStringLiteral("Can't export the table"));
    EXPECT_EQ(alerts.shown()[0].request.informativeText, written + QStringLiteral(": ") + reason);
}

// Lowers this process's file-size limit with the signal it would raise ignored, so a write past
// the limit fails as it does for a program that ignores it; both restored on the way out.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        m_signalBefore = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit lowered{bytes, m_before.rlim_max};
        m_set = ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signalBefore);
    }
    bool isSet() const { return m_set; }

private:
    rlimit m_before{};
    void (*m_signalBefore)(int) = nullptr;
    bool m_set = false;
};

} // namespace

TEST(TableExport, AnExportBeyondTheFileSizeLimitKeepsTheOlderFile)
{
    const QString folder = TestEnvironment::freshFolder();
    FileSizeLimit limit(64 * 1024);
    ASSERT_TRUE(limit.isSet());
    expectShortWriteRefused(folder, QStringLiteral("The file is too large"));
}

// Runs in a process of its own with a small file system mounted over the folder it is given.
TEST(TableExportChild, ExportsOntoAFullDisk)
{
    const QString folder = qEnvironmentVariable(fullDiskVariable);
    if (folder.isEmpty())
        GTEST_SKIP() << "run by TableExport.AnExportOntoAFullDiskKeepsTheOlderFile";
    expectShortWriteRefused(folder, QStringLiteral("The disk is full"));
}

// The full disk is a 64 KB file system mounted in a namespace of the child's own; where the system
// gives an unprivileged user none, there is nothing to run it on.
TEST(TableExport, AnExportOntoAFullDiskKeepsTheOlderFile)
{
    const QString folder = TestEnvironment::freshFolder();
    const auto inSmallFileSystem = [&folder](const QString &command) {
        return QStringList{QStringLiteral("-rm"),
                           QStringLiteral("sh"),
                           QStringLiteral("-c"),
                           QStringLiteral("mount -t tmpfs -o size=64k tmpfs \"$0\" && ") + command,
                           folder,
                           QCoreApplication::applicationFilePath()};
    };
    if (QProcess::execute(QStringLiteral("unshare"), inSmallFileSystem(QStringLiteral("true"))) != 0)
        GTEST_SKIP() << "no file system of its own for an unprivileged user";
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(fullDiskVariable), folder);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral("unshare"),
                inSmallFileSystem(
                    QStringLiteral("exec \"$1\" --gtest_filter=TableExportChild.ExportsOntoAFullDisk")));
    ASSERT_TRUE(child.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << qPrintable(output);
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << qPrintable(output);
}
