#include "PrintJob.h"
#include "PrintView.h"
#include "ScriptedPrintRunner.h"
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

bool drawOnePage(QPagedPaintDevice &device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.drawText(QPointF(20, 20), QStringLiteral("New printout"));
    return painter.end();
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
    ScriptedPrintRunner runner(folder + QStringLiteral("/missing folder/new.pdf"));
    QPrinter printer;
    bool drawn = false;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(PrintJob::run(printer, [&](QPagedPaintDevice &) { return drawn = true; }));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "false\n");
    EXPECT_FALSE(drawn);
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
    LongLayout layout;
    const rlimit small{4096, 4096};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    layout.print();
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
                    {QStringLiteral("--gtest_filter=PrintJobChild.*")});
        ASSERT_TRUE(child.waitForFinished(120000));
        if (killed) {
            EXPECT_EQ(child.exitStatus(), QProcess::CrashExit)
                << "the printing process was not killed halfway";
        } else {
            EXPECT_TRUE(child.readAllStandardOutput().contains("\nfalse\n")) << "a print whose writes failed";
        }
        EXPECT_EQ(TestFiles::read(chosen), olderFile) << (killed ? "killed" : "writes failed");
    }
}
