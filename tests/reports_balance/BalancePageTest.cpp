#include "BalanceLayerPageFixture.h"
#include "BalanceRow.h"
#include "BalanceView.h"
#include "BalanceViewController.h"
#include "PrintBalance.h"

#include "FixedWidthMeasurer.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <Constants.h>
#include <Formatting.h>
#include <HeaderPanel.h>
#include <NotificationCenter.h>
#include <PrintPager.h>
#include <RecordTreeItemModel.h>
#include <ScriptedFilePanel.h>
#include <ScriptedPrintRunner.h>
#include <ScriptedShell.h>
#include <SectionRegistry.h>

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QLabel>
#include <QMap>
#include <QSet>
#include <QTest>
#include <QTreeView>

#include <memory>

namespace {

// The balance page and its controller as the main window makes them, over the fixture's project.
class BalancePageTest : public BalanceLayerPageFixture<BalanceView>
{
protected:
    void SetUp() override
    {
        BalanceLayerPageFixture::SetUp();
        counted = NotificationCenter::defaultCenter().observe(BalanceCalculatedNotification,
                                                              [this](const Notification &) { ++calculated; });
    }

    BalanceViewController &open()
    {
        openPage(DocType::Balance, QSize(700, 500));
        return *controller();
    }
    BalanceViewController *controller() const
    {
        return static_cast<BalanceViewController *>(page.controller);
    }

    // The lines the page shows, as its table displays them.
    QStringList shown() const
    {
        QStringList lines;
        for (const BalanceRow *row : view()->rows())
            lines.append(QStringLiteral("%1|%2|%3")
                             .arg(row->valueForIdentifier("name").toString(),
                                  row->valueForIdentifier("debet").toString(),
                                  row->valueForIdentifier("credit").toString()));
        return lines;
    }

    Subscription counted;
    int calculated = 0;
};

} // namespace

// Two currencies, a check box that folds the detail lines, and the header's figure.
TEST_F(BalancePageTest, ShowsTheLinesAndHandsTheFigureToTheHeader)
{
    addAccountIn("Bank", 1500, dollar);
    addAccountIn("Till", 100, euro);
    addContragent("Supplier", 300);
    BalanceViewController &balance = open();
    EXPECT_EQ(calculated, 1);
    EXPECT_EQ(balance.balance(), Decimal(550));
    EXPECT_EQ(shown(),
              (QStringList{"Cash|850|", "  Bank ($ 1500.0)|750|", "  Till|100|", "Customers / Suppliers||300",
                           "  Supplier||300", "TOTAL:|850|300", "BALANCE:|550|"}));
    EXPECT_EQ(view()->tableModel()->rowCount(), 4); // two headings, two closing lines

    QTest::mouseClick(balance.groupCheckBox(), Qt::LeftButton);
    EXPECT_TRUE(balance.groupCheckBox()->isChecked());
    EXPECT_EQ(shown(),
              (QStringList{"Cash|850|", "Customers / Suppliers||300", "TOTAL:|850|300", "BALANCE:|550|"}));
    EXPECT_EQ(calculated, 1); // folding reads nothing
    EXPECT_EQ(balance.rows().size(), 7);
}

// A rate download or postings announce changes; the page computes once per turn, after them.
TEST_F(BalancePageTest, ChangesAreComputedOncePerTurn)
{
    const qint64 bank = addAccountIn("Bank", 1500, dollar);
    BalanceViewController &balance = open();
    setRate(dollar, 3);
    execSql(QStringLiteral("UPDATE account SET balance=3000 WHERE id=%1").arg(bank));
    NotificationCenter::defaultCenter().post(BalanceChangedNotification);
    NotificationCenter::defaultCenter().post(BalanceChangedNotification);
    EXPECT_EQ(balance.balance(), Decimal(750));
    QCoreApplication::processEvents();
    EXPECT_EQ(calculated, 2);
    EXPECT_EQ(balance.balance(), Decimal(1000));
    EXPECT_EQ(shown().value(1), "  Bank ($ 3000.0)|1000|");

    setRate(dollar, -3); // a rate below zero counts as missing
    NotificationCenter::defaultCenter().post(BalanceChangedNotification);
    QCoreApplication::processEvents();
    EXPECT_EQ(balance.balance(), Decimal(3000));
}

// Loaded for the header before anyone opens the page, the controller computes the figure alone;
// the lines come when the page first shows. Changes meanwhile bring the figure up to date once
// per turn, after them; another project forgets it.
TEST_F(BalancePageTest, BeforeItsFirstShowingOnlyTheFigureIsComputed)
{
    const qint64 bank = addAccountIn("Bank", 1500, dollar);
    addContragent("Supplier", 300);
    page = (*registry.singlePage(DocType::Balance))(&owner);
    page.prepare();
    BalanceViewController &balance = *controller();
    EXPECT_EQ(calculated, 1);
    EXPECT_EQ(balance.balance(), Decimal(450));
    EXPECT_TRUE(balance.rows().isEmpty());

    execSql(QStringLiteral("UPDATE account SET balance=3000 WHERE id=%1").arg(bank));
    NotificationCenter::defaultCenter().post(BalanceChangedNotification);
    NotificationCenter::defaultCenter().post(BalanceChangedNotification);
    EXPECT_EQ(balance.balance(), Decimal(450));
    QCoreApplication::processEvents();
    EXPECT_EQ(calculated, 2);
    EXPECT_EQ(balance.balance(), Decimal(1200));
    EXPECT_TRUE(balance.rows().isEmpty());

    page.view->resize(700, 500);
    page.view->show();
    EXPECT_EQ(calculated, 3);
    EXPECT_EQ(shown(), (QStringList{"Cash|1500|", "  Bank ($ 3000.0)|1500|", "Customers / Suppliers||300",
                                    "  Supplier||300", "TOTAL:|1500|300", "BALANCE:|1200|"}));
    page.view->hide();
    page.view->show();
    EXPECT_EQ(calculated, 3); // built once

    NotificationCenter::defaultCenter().post(ProjectChangedNotification);
    EXPECT_FALSE(balance.balance().has_value()); // none, not a zero of no project
    EXPECT_TRUE(balance.rows().isEmpty());
}

// Another process holds the file past the busy timeout as the balance is read after a posting:
// the cash is not read, the sections after it are. Nothing short of the cash is shown: the page
// keeps its last whole sheet under the storage's words and the header keeps its figure, until a
// whole read shows the new ones. Before the page was first shown, the figure alone likewise.
TEST_F(BalancePageTest, AFailedReadShowsNoSheetShortOfASection)
{
    const qint64 bank = addAccountIn("Bank", 1000, euro);
    addContragent("Supplier", 300);
    for (const bool linesShown : {true, false}) {
        SCOPED_TRACE(linesShown ? "lines shown" : "the figure alone");
        execSql(QStringLiteral("UPDATE account SET balance=1000 WHERE id=%1").arg(bank));
        if (linesShown) {
            open();
        } else {
            page = (*registry.singlePage(DocType::Balance))(&owner);
            page.prepare();
        }
        BalanceViewController &balance = *controller();
        const QStringList before = shown();
        ASSERT_EQ(balance.balance(), Decimal(700));
        calculated = 0;

        execSql(QStringLiteral("UPDATE account SET balance=1500 WHERE id=%1").arg(bank));
        {
            const auto held = holdFileAtFirstRead();
            NotificationCenter::defaultCenter().post(BalanceChangedNotification);
            QCoreApplication::processEvents();
            // The stock rows are read with no warehouse stored too: a deleted one's stock counts.
            EXPECT_EQ(held->selects(), 6) << "the sections after the cash were read";
        }
        EXPECT_EQ(balance.balance(), Decimal(700));
        EXPECT_EQ(calculated, 1);
        EXPECT_EQ(shown(), before);
        EXPECT_EQ(view()->readFailureLabel()->isVisible(), linesShown);
        EXPECT_EQ(view()->readFailureLabel()->text(), linesShown ? "The project file is busy" : "");

        NotificationCenter::defaultCenter().post(BalanceChangedNotification);
        QCoreApplication::processEvents();
        EXPECT_EQ(balance.balance(), Decimal(1200));
        EXPECT_FALSE(view()->readFailureLabel()->isVisible());
        if (linesShown) {
            EXPECT_EQ(shown().value(1), "  Bank|1500|");
        }
        delete page.controller;
        delete page.view;
        page = {};
    }
}

// The main window's header redraws once for each opening of all rows (at the first showing,
// after a change, on the check box), and once for each heading the user opens or folds.
TEST_F(BalancePageTest, OpeningAllRowsRedrawsTheHeaderOnce)
{
    for (int number = 1; number <= 30; ++number)
        addContragent(QStringLiteral("Party %1").arg(number), number % 2 == 0 ? number : -number);
    for (int number = 1; number <= 5; ++number)
        addAccountIn(QStringLiteral("Account %1").arg(number), 10 * number, euro);
    HeaderPanel header;
    open();
    EXPECT_EQ(header.redrawCount(), 1);
    QTreeView &outline = *view()->outlineView();
    RecordTreeItemModel &model = *view()->tableModel();
    int headings = 0;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex heading = model.index(row, 0);
        if (model.hasChildren(heading)) {
            ++headings;
            EXPECT_TRUE(outline.isExpanded(heading)) << row;
        }
    }
    EXPECT_EQ(headings, 2);

    NotificationCenter::defaultCenter().post(BalanceChangedNotification);
    QCoreApplication::processEvents();
    EXPECT_EQ(calculated, 2);
    EXPECT_EQ(header.redrawCount(), 2);

    QTest::mouseClick(view()->groupCheckBox(), Qt::LeftButton);
    EXPECT_EQ(header.redrawCount(), 3);
    QTest::mouseClick(view()->groupCheckBox(), Qt::LeftButton);
    EXPECT_EQ(header.redrawCount(), 4);

    outline.setCurrentIndex(model.index(0, 0));
    QTest::keyClick(&outline, Qt::Key_Left);
    EXPECT_FALSE(outline.isExpanded(model.index(0, 0)));
    QTest::keyClick(&outline, Qt::Key_Right);
    EXPECT_TRUE(outline.isExpanded(model.index(0, 0)));
    EXPECT_EQ(header.redrawCount(), 6);
}

// Fifty lines over two pages: every line printed once, whole, on one page.
TEST_F(BalancePageTest, FiftyLinesPrintWithNothingLostAtTheBreak)
{
    for (int number = 1; number <= 45; ++number)
        addContragent(QStringLiteral("Party %1").arg(number, 2, 10, QLatin1Char('0')), number);
    addAccountIn("Bank", 10, euro);
    open();
    const QList<const BalanceRow *> lines = view()->rows();
    ASSERT_EQ(lines.size(), 50);

    std::unique_ptr<PrintBalance> layout = view()->printout();
    layout->setTextMeasurer(std::make_shared<FixedWidthMeasurer>());
    const PrintRecording recording = layout->record();
    const QList<PageSlice> pages = layout->pages();
    ASSERT_EQ(pages.size(), 2);
    const QStringList texts = recording.texts();
    for (const BalanceRow *line : lines) {
        const QString name = line->valueForIdentifier("name").toString();
        ASSERT_EQ(texts.count(name), 1) << name.toStdString();
        for (const PrintItem &item : recording.items()) {
            if (item.kind != PrintItem::Kind::Text || item.text != name)
                continue;
            const bool onOnePage = std::any_of(pages.begin(), pages.end(), [&item](const PageSlice &slice) {
                return item.box.top() >= slice.top && item.box.bottom() <= slice.bottom;
            });
            EXPECT_TRUE(onOnePage) << name.toStdString();
        }
    }
    EXPECT_GE(layout->size().height(), recording.extent());
    // The credit of a heading and of the closing lines prints red, detail lines' black.
    int red = 0;
    for (const PrintItem &item : recording.items())
        red += item.kind == PrintItem::Kind::Text && item.color == QColor(Qt::red);
    EXPECT_EQ(red, 3); // the heading's, TOTAL:'s and BALANCE:'s credit

    const QString pdf = TestEnvironment::freshFolder() + QStringLiteral("/balance.pdf");
    ScriptedPrintRunner runner(pdf);
    view()->print(nullptr);
    EXPECT_EQ(runner.runs(), 1);
    EXPECT_TRUE(TestFiles::read(pdf).startsWith("%PDF"));
}

// The printed table in a 523-point view: heading and detail names from x 10, closing names
// ending at 317, amounts at 417 and 517, the column rules on the edges 1, 322, 422 and 522.
TEST_F(BalancePageTest, PrintedColumnsStandWhereTheBalanceDrawsThem)
{
    addAccountIn("Bank", 1500, dollar);
    open();
    std::unique_ptr<PrintBalance> layout = view()->printout();
    layout->setTextMeasurer(std::make_shared<FixedWidthMeasurer>());
    const PrintRecording recording = layout->record();
    QMap<QString, QRectF> boxes;
    QSet<qreal> rules;
    for (const PrintItem &item : recording.items()) {
        if (item.kind == PrintItem::Kind::Text)
            boxes.insert(item.text, item.box);
        else if (item.kind == PrintItem::Kind::Line && item.line.x1() == item.line.x2())
            rules.insert(item.line.x1());
    }
    EXPECT_EQ(boxes.value("Cash").left(), 10);
    EXPECT_EQ(boxes.value("  Bank ($ 1500.0)").left(), 10);
    EXPECT_EQ(boxes.value("TOTAL:").right(), 317);
    EXPECT_EQ(boxes.value("BALANCE:").right(), 317);
    EXPECT_EQ(boxes.value("Debet").center().x(), 372);
    EXPECT_EQ(boxes.value("Credit").center().x(), 472);
    for (const PrintItem &item : recording.items()) {
        if (item.kind == PrintItem::Kind::Text && item.text == Formatting::amountText(750.0)) {
            EXPECT_EQ(item.box.right(), 417);
        }
    }
    EXPECT_EQ(rules, (QSet<qreal>{1, 322, 422, 522}));
}

// The export writes the lines the page shows: plain names, zeros with their decimals.
TEST_F(BalancePageTest, ExportWritesTheShownLines)
{
    addAccountIn("Till", 0, euro);
    addContragent("A & B", -1234567.8);
    open();
    ScriptedFilePanel panel;
    const QString path = TestEnvironment::freshFolder() + QStringLiteral("/balance");
    panel.enqueueAnswer({path});
    view()->exportToExcel();
    const std::optional<QString> exported = TestFiles::exportedTable(path + ".xls");
    ASSERT_TRUE(exported);
    const QString &written = *exported;
    EXPECT_EQ(written, "<table><tr><td>Name</td><td>Debet</td><td>Credit</td></tr>"
                       "<tr><td>Cash</td><td>0.00</td><td>0.00</td></tr>"
                       "<tr><td>Till</td><td>0.00</td><td>0.00</td></tr>"
                       "<tr><td>Customers / Suppliers</td><td>1 234 567.80</td><td>0.00</td></tr>"
                       "<tr><td>A &amp; B</td><td>1 234 567.80</td><td>0.00</td></tr>"
                       "<tr><td>TOTAL:</td><td>1 234 567.80</td><td>0.00</td></tr>"
                       "<tr><td>BALANCE:</td><td>1 234 567.80</td><td>0.00</td></tr></table>");

    QTest::mouseClick(view()->groupCheckBox(), Qt::LeftButton);
    EXPECT_EQ(view()->exportLines().size(), 4);
    panel.enqueueCancel();
    view()->exportToExcel(); // nothing written, nothing asked again
    EXPECT_EQ(panel.savePanels().size(), 2);
}
