#include "PrintJob.h"
#include "ChildProgress.h"
#include "FileSizeLimit.h"
#include "PrintView.h"
#include "ScriptedAlertPresenter.h"
#include "ScriptedPrintRunner.h"
#include "SmallFileSystem.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>

namespace {

const QByteArray olderFile = QByteArrayLiteral("%PDF-1.4 the user's older, complete printout\n%%EOF\n");
const char *const childVariable = "TARVIK_PRINT_JOB_CHILD_PDF";
const char *const failWritesVariable = "TARVIK_PRINT_JOB_CHILD_FAILS_WRITES";

// Text rows over several pages, so a print writes a file of some size.
class LongLayout : public PrintView
{
public:
    void drawContent(PrintRecording &recording) override
    {
        for (int row = 0; row < 400; ++row)
            recording.addText(QRectF(10, row * rowHeight, 400, rowHeight), Qt::AlignLeft,
                              QStringLiteral("Row %1 of a long printout").arg(row), colDataFont(), Qt::black);
    }
};

bool drawPages(QPagedPaintDevice &device, int pageCount)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (int page = 0; page < pageCount; ++page) {
        if (page > 0 && !device.newPage())
            return false;
        for (int line = 0; line < 40; ++line)
            painter.drawText(QPointF(20, 20 + 20 * line), QStringLiteral("New printout, page %1").arg(page));
    }
    return painter.end();
}

bool drawOnePage(QPagedPaintDevice &device)
{
    return drawPages(device, 1);
}

// A small printout is written at the last flush of a buffered file, a large one in many writes.
// Both are more than the room the tests below leave: 1 KB under the file-size limit, nothing on
// the full disk.
const struct
{
    const char *printout;
    int pageCount;
} printoutSizes[] = {{"small", 1}, {"large", 60}};

// Prints into `chosen`, which holds an older file and where the printout cannot be written whole:
// the print refuses, keeps the older file, leaves nothing beside it and says why.
void expectPrintRefused(const QString &chosen, int pageCount, const QString &reason)
{
    ScriptedPrintRunner runner(chosen);
    ScriptedAlertPresenter alerts;
    QPrinter printer;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(PrintJob::run(
        printer, [pageCount](QPagedPaintDevice &device) { return drawPages(device, pageCount); }));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "false\n");
    EXPECT_EQ(TestFiles::read(chosen), olderFile);
    EXPECT_EQ(QDir(QFileInfo(chosen).path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(chosen).fileName()});
    ASSERT_EQ(alerts.shown().size(), 1);
    EXPECT_EQ(alerts.shown()[0].request.messageText, QStringLiteral("Can't print to the file"));
    EXPECT_EQ(alerts.shown()[0].request.informativeText, chosen + QStringLiteral(": ") + reason);
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

// However the run ends, the chosen name holds either the older file or the whole new printout,
// and no drawing file is left beside it.
TEST(PrintJob, OnlyAPrintThatEndedWellReplacesTheChosenFile)
{
    const struct
    {
        const char *ending;
        bool panelAnswer;
        bool drawingEnds;
        bool printed;
    } cases[] = {
        {"printed", true, true, true},
        {"drawing failed halfway", true, false, false},
        {"panel cancelled", false, true, false},
    };
    for (const auto &c : cases) {
        const QString folder = TestEnvironment::freshFolder();
        const QString chosen = folder + QStringLiteral("/report.pdf");
        ASSERT_TRUE(TestFiles::write(chosen, olderFile));
        ScriptedPrintRunner runner(chosen);
        runner.enqueueAnswer(c.panelAnswer);
        QPrinter printer(QPrinter::HighResolution);
        testing::internal::CaptureStdout();
        const bool printed = PrintJob::run(printer, [&](QPagedPaintDevice &prepared) {
            const bool drawn = drawOnePage(prepared);
            EXPECT_EQ(TestFiles::read(chosen), olderFile) << c.ending << ": untouched while drawing";
            return drawn && c.drawingEnds;
        });
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed ? "true\n" : "false\n") << c.ending;
        EXPECT_EQ(printed, c.printed) << c.ending;
        EXPECT_EQ(filesIn(folder), QStringList{QStringLiteral("report.pdf")}) << c.ending;
        if (c.printed) {
            EXPECT_EQ(TestFiles::pdfPages(chosen), 1) << c.ending;
        } else {
            EXPECT_EQ(TestFiles::read(chosen), olderFile) << c.ending;
        }
    }
}

// A new name gets a file as a plain print would make it; a folder that takes no file prints
// nothing and says so.
TEST(PrintJob, NewFilesAreMadeAndAFolderThatTakesNoneRefuses)
{
    const QString folder = TestEnvironment::freshFolder();
    const QString chosen = folder + QStringLiteral("/new.pdf");
    {
        ScriptedPrintRunner runner(chosen);
        QPrinter printer;
        testing::internal::CaptureStdout();
        EXPECT_TRUE(PrintJob::run(printer, drawOnePage));
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(TestFiles::pdfPages(chosen), 1);
        EXPECT_EQ(QFileInfo(chosen).permissions() & QFile::ReadOther, QFile::ReadOther)
            << "readable as a new file is, not only by its owner";
    }
    const QString missing = folder + QStringLiteral("/missing folder/new.pdf");
    ScriptedPrintRunner runner(missing);
    ScriptedAlertPresenter alerts;
    QPrinter printer;
    bool drawn = false;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(PrintJob::run(printer, [&](QPagedPaintDevice &) { return drawn = true; }));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "false\n");
    EXPECT_FALSE(drawn);
    ASSERT_EQ(alerts.shown().size(), 1);
    EXPECT_EQ(alerts.shown()[0].request.messageText, QStringLiteral("Can't print to the file"));
    EXPECT_TRUE(alerts.shown()[0].request.informativeText.startsWith(missing + QStringLiteral(": ")));
}

TEST(PrintJob, APrintPastTheFileSizeLimitKeepsTheOlderFileAndSaysWhy)
{
    for (const auto &size : printoutSizes) {
        SCOPED_TRACE(size.printout);
        const QString chosen = TestEnvironment::freshFolder() + QStringLiteral("/report.pdf");
        {
            ScriptedPrintRunner runner(chosen);
            QPrinter printer;
            testing::internal::CaptureStdout();
            ASSERT_TRUE(PrintJob::run(
                printer, [&size](QPagedPaintDevice &device) { return drawPages(device, size.pageCount); }));
            testing::internal::GetCapturedStdout();
            const qint64 bytes = QFileInfo(chosen).size();
            ASSERT_TRUE(size.pageCount == 1 ? bytes < 16 * 1024 : bytes > 64 * 1024)
                << bytes << " bytes: the small printout fits in a file's buffer, the large one does not";
        }
        ASSERT_TRUE(TestFiles::write(chosen, olderFile));
        FileSizeLimit limit(1024);
        ASSERT_TRUE(limit.isSet());
        expectPrintRefused(chosen, size.pageCount, QStringLiteral("The file is too large"));
    }
}

// Runs in a process of its own with a small file system mounted over the folder it is given.
TEST(PrintJobChild, PrintsOntoAFullDisk)
{
    const QString disk = SmallFileSystem::childFolder();
    if (disk.isEmpty())
        GTEST_SKIP() << "run by PrintJob.APrintOntoAFullDiskKeepsTheOlderFileAndSaysWhy";
    const auto chosenFor = [&disk](const char *printout) {
        return disk + QLatin1Char('/') + QLatin1String(printout) + QStringLiteral("/report.pdf");
    };
    for (const auto &size : printoutSizes)
        ASSERT_TRUE(TestFiles::write(chosenFor(size.printout), olderFile));
    ASSERT_TRUE(SmallFileSystem::fillUp(disk));
    for (const auto &size : printoutSizes) {
        SCOPED_TRACE(size.printout);
        expectPrintRefused(chosenFor(size.printout), size.pageCount, QStringLiteral("The disk is full"));
    }
}

TEST(PrintJob, APrintOntoAFullDiskKeepsTheOlderFileAndSaysWhy)
{
    if (!SmallFileSystem::isAvailable())
        GTEST_SKIP() << "no file system of its own for an unprivileged user";
    EXPECT_TRUE(SmallFileSystem::runInChild(TestEnvironment::freshFolder(),
                                            QStringLiteral("PrintJobChild.PrintsOntoAFullDisk")));
}

// The process that prints, started by the next test: it may write only a few kilobytes, so the
// system stops it halfway through the printout, killing it or, where it is told to, failing its
// writes (as a full disk fails them).
TEST(PrintJobChild, PrintsUntilStopped)
{
    const QString pdf = qEnvironmentVariable(childVariable);
    if (pdf.isEmpty())
        GTEST_SKIP() << "run by PrintJob.APrintStoppedHalfwayLeavesTheOlderFileWhole";
    if (qEnvironmentVariableIsSet(failWritesVariable))
        std::signal(SIGXFSZ, SIG_IGN);
    ScriptedPrintRunner runner(pdf);
    ScriptedAlertPresenter alerts;
    LongLayout layout;
    const rlimit small{4096, 4096};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    layout.print();
    ASSERT_EQ(alerts.shown().size(), 1);
    EXPECT_EQ(alerts.shown()[0].request.informativeText, pdf + QStringLiteral(": The file is too large"));
}

TEST(PrintJob, APrintStoppedHalfwayLeavesTheOlderFileWhole)
{
    for (const bool killed : {true, false}) {
        const QString folder = TestEnvironment::freshFolder();
        const QString chosen = folder + QStringLiteral("/stock.pdf");
        ASSERT_TRUE(TestFiles::write(chosen, olderFile));
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(childVariable), chosen);
        if (!killed)
            environment.insert(QString::fromLatin1(failWritesVariable), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=PrintJobChild.PrintsUntilStopped")});
        ASSERT_TRUE(ChildProgress::waitForFinished(child));
        if (killed) {
            EXPECT_EQ(child.exitStatus(), QProcess::CrashExit)
                << "the printing process was not killed halfway";
        } else {
            const QByteArray output = child.readAllStandardOutput();
            EXPECT_TRUE(output.contains("\nfalse\n")) << "a print whose writes failed";
            EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.constData();
        }
        EXPECT_EQ(TestFiles::read(chosen), olderFile) << (killed ? "killed" : "writes failed");
    }
}
