#include "PrintView.h"
#include "ScriptedAlertPresenter.h"
#include "ScriptedPrintRunner.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QByteArray olderFile = QByteArrayLiteral("%PDF-1.4 the user's older, complete printout\n%%EOF\n");

// Text rows over some thirty pages.
class ManyPages : public PrintView
{
public:
    void drawContent(PrintRecording &recording) override
    {
        for (int row = 0; row < 1500; ++row)
            recording.addText(QRectF(10, row * rowHeight, 400, rowHeight), Qt::AlignLeft,
                              QStringLiteral("Row %1 of a long printout").arg(row), colDataFont(), Qt::black);
    }
};

QProgressDialog *shownProgress()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QProgressDialog *>(widget);
        if (dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// What the user sees each time the event loop turns during a print: a timer that fires at
// every turn reads the progress shown.
struct Turn
{
    int printed = -1; // -1: no progress shown
    int pageCount = -1;
    QString label;
};

// Prints the layout with the progress shown from the first page; `atTurn` sees each turn.
QList<Turn> printWatching(PrintView &layout, ScriptedPrintRunner &runner, bool &printed,
                          const std::function<void(QProgressDialog &)> &atTurn = {})
{
    runner.showProgressAtOnce();
    QList<Turn> turns;
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        Turn turn;
        if (QProgressDialog *dialog = shownProgress()) {
            turn = {dialog->value(), dialog->maximum(), dialog->findChild<QLabel *>()->text()};
            if (atTurn)
                atTurn(*dialog);
        }
        turns.append(turn);
    });
    timer.start();
    printed = layout.print();
    return turns;
}

// The PDF without its moment of making, which is all two prints of one layout differ in.
QByteArray timeless(const QString &pdf)
{
    return QString::fromLatin1(TestFiles::read(pdf))
        .remove(QRegularExpression(QStringLiteral("/CreationDate \\([^)]*\\)")))
        .toLatin1();
}

} // namespace

// The window keeps painting through a long print, which shows how far it is in pages; the pages
// are those a print that shows nothing makes.
TEST(PrintProgress, ALongPrintTurnsTheEventLoopAfterEveryPageAndShowsThePagesPrinted)
{
    const QString folder = TestEnvironment::freshFolder();
    ManyPages layout;
    const int pageCount = layout.pageCount();
    ASSERT_GE(pageCount, 20);
    testing::internal::CaptureStdout();
    {
        ScriptedPrintRunner quiet(folder + QStringLiteral("/quiet.pdf"));
        ASSERT_TRUE(layout.print());
    }
    ScriptedPrintRunner runner(folder + QStringLiteral("/shown.pdf"));
    bool printed = false;
    const QList<Turn> turns = printWatching(layout, runner, printed);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "true\ntrue\n");
    EXPECT_TRUE(printed);
    // Shown at once, the dialog appears with the first page; the loop turns after every page from
    // the next on, the count it shows redrawn now and then and at the last page.
    int shownTurns = 0;
    int lastShown = 0;
    for (const Turn &turn : turns) {
        if (turn.printed < 0)
            continue;
        ++shownTurns;
        EXPECT_GE(turn.printed, lastShown) << "never backwards";
        lastShown = turn.printed;
        EXPECT_EQ(turn.pageCount, pageCount);
        EXPECT_EQ(turn.label, QStringLiteral("%1 of %2 pages printed").arg(turn.printed).arg(pageCount));
    }
    EXPECT_GE(shownTurns, pageCount - 1);
    EXPECT_EQ(lastShown, pageCount);
    EXPECT_EQ(shownProgress(), nullptr) << "the progress goes with the print";
    EXPECT_EQ(TestFiles::pdfPages(runner.pdfPath()), pageCount);
    EXPECT_EQ(timeless(runner.pdfPath()), timeless(folder + QStringLiteral("/quiet.pdf")));
}

// Cancel, by its button or by Escape, stops the print at the page it is on; the file chosen
// keeps its older content byte for byte, nothing is left beside it and no alert is shown.
TEST(PrintProgress, ACancelledPrintLeavesTheOlderFileAsItWas)
{
    const struct
    {
        const char *how;
        std::function<void(QProgressDialog &)> cancel;
    } cases[] = {
        {"the Cancel button",
         [](QProgressDialog &dialog) {
             QTest::mouseClick(dialog.findChild<QPushButton *>(), Qt::LeftButton);
         }},
        {"Escape", [](QProgressDialog &dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        const QString folder = TestEnvironment::freshFolder();
        const QString chosen = folder + QStringLiteral("/long.pdf");
        ASSERT_TRUE(TestFiles::write(chosen, olderFile));
        ScriptedPrintRunner runner(chosen);
        ScriptedAlertPresenter alerts;
        ManyPages layout;
        int cancelledAt = 0;
        bool printed = true;
        testing::internal::CaptureStdout();
        int shownAfterCancel = 0;
        printWatching(layout, runner, printed, [&](QProgressDialog &dialog) {
            if (cancelledAt > 0)
                ++shownAfterCancel;
            // As the user's key or click reaches it: once it is the active window.
            if (cancelledAt > 0 || QApplication::activeWindow() != &dialog)
                return;
            cancelledAt = dialog.value();
            c.cancel(dialog);
        });
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "false\n");
        EXPECT_FALSE(printed);
        EXPECT_GT(cancelledAt, 0);
        EXPECT_LT(cancelledAt, layout.pageCount() / 2) << "cancelled part-way";
        EXPECT_EQ(shownAfterCancel, 0) << "no page is printed after the cancel";
        EXPECT_EQ(shownProgress(), nullptr);
        EXPECT_EQ(TestFiles::read(chosen), olderFile);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("long.pdf")});
        EXPECT_TRUE(alerts.shown().isEmpty());
    }
}
