#include "BalanceLayerPageFixture.h"
#include "PaymentCalendarRow.h"
#include "PaymentCalendarView.h"
#include "PaymentCalendarViewController.h"
#include "PrintPaymentCalendar.h"

#include "CutCells.h"
#include "FixedWidthMeasurer.h"

#include <Constants.h>
#include <Formatting.h>
#include <NotificationCenter.h>
#include <ProductDocument.h>
#include <RecordTreeItemModel.h>
#include <ScriptedShell.h>
#include <SectionRegistry.h>
#include <WithLocale.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTest>

namespace {

class PaymentCalendarPageTest : public BalanceLayerPageFixture<PaymentCalendarView>
{
protected:
    void SetUp() override
    {
        BalanceLayerPageFixture::SetUp();
        alpha = addContragent("Alpha");
    }

    void open()
    {
        openPage(DocType::PaymentCalendar, QSize(900, 400),
                 [this](PaymentCalendarView &view) { view.setClock(&clock); });
    }

    // Each shown row as its cells read on screen; a red amount is marked "!".
    QStringList screen() const
    {
        QStringList rows;
        const QAbstractItemModel *model = view()->tableModel();
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex index = model->index(row, column);
                const bool red = index.data(Qt::ForegroundRole).value<QColor>() == QColor(Qt::red);
                cells.append(index.data().toString() + (red ? "!" : ""));
            }
            rows.append(cells.join('|'));
        }
        return rows;
    }

    FixedPeriodClock clock{at(2026, 3, 20), zone()};
    qint64 alpha = 0;
};

} // namespace

// In the tab of a 1100 x 720 or a 1366 x 768 window, in Russian and in English: the documents'
// names take the room the short date and figure columns leave, and the closing lines' larger
// figures stand whole inside their rows (a comma's tail included).
TEST_F(PaymentCalendarPageTest, NamesAndClosingFiguresShowWhole)
{
    const qint64 longName = addContragent("Greenfield Wholesale Ltd");
    openDocument(DocType::BuyProduct, longName, 200, 120.5, 10, 20);
    openDocument(DocType::SellProduct, alpha, 100, 45.2, 5, 19);
    for (const QLocale &locale : {QLocale(QLocale::Russian, QLocale::Russia), QLocale(QLocale::English)}) {
        WithLocale shown(locale);
        delete page.view;
        open();
        for (const QSize size : {QSize(844, 580), QSize(1110, 628)}) {
            SCOPED_TRACE((locale.name() + QStringLiteral(" %1").arg(size.width())).toStdString());
            view()->resize(size);
            QApplication::processEvents();
            const CatalogOutline &table = *view()->outlineView();
            EXPECT_EQ(cutCells(table, *table.header()), QStringList());
            EXPECT_EQ(cellsLowerThanTheirFont(table, *table.header()), QStringList());
        }
    }
}

// Oldest first, each open amount on its side, red once its due second has passed.
TEST_F(PaymentCalendarPageTest, OrderOpenAmountsAndOverdueMarks)
{
    openDocument(DocType::BuyProduct, alpha, 200, 120.5, 10, 20);   // due at 12:00, now: not overdue
    openDocument(DocType::SellProduct, alpha, 100, 80.25, 5, 19);   // overdue
    openDocument(DocType::SellIntangibles, alpha, 0, 1500, 12, 25); // a zero sum is still shown
    open();
    const QStringList rows = screen();
    const auto day = [this](int number) { return Formatting::shortDateText(at(2026, 3, number)); };
    // An overdue line's empty amount cell is red too: it shows nothing.
    EXPECT_EQ(rows,
              (QStringList{
                  day(5) + "|Product Document 'Sell Products' #5 (Alpha)|100.00|" + day(19) + "|80.25!|!",
                  day(10) + "|Product Document 'Buy Products' #10 (Alpha)|200.00|" + day(20) + "||120.50",
                  day(12) + "|Product Document 'Sell Intangibles' #12 (Alpha)|0.00|" + day(25) + "|1 500.00|",
                  "|TOTAL:|||1 580.25|120.50",
                  "|SALDO:|||1 459.75|",
              }));

    // One second later the purchase is overdue too; closing lines never turn red.
    clock.setNow(at(2026, 3, 20).addSecs(1));
    EXPECT_TRUE(screen().at(1).endsWith("|!|120.50!"));
    EXPECT_EQ(screen().at(3), "|TOTAL:|||1 580.25|120.50");

    // The printout marks the same amounts.
    std::unique_ptr<PrintPaymentCalendar> layout = view()->printout();
    layout->setTextMeasurer(std::make_shared<FixedWidthMeasurer>());
    const PrintRecording recording = layout->record();
    QStringList red;
    for (const PrintItem &item : recording.items()) {
        if (item.kind == PrintItem::Kind::Text && item.color == QColor(Qt::red))
            red.append(item.text);
    }
    EXPECT_EQ(red, (QStringList{"80.25", "120.50"}));
}

// A posting announces its changes before it commits; the calendar reads once, afterwards.
TEST_F(PaymentCalendarPageTest, RebuildsOnceAfterPostings)
{
    open();
    ASSERT_EQ(screen().size(), 2);
    const qint64 shop = addStock("Shop");
    const qint64 nail = addProduct("Nail", 10);
    setStockLevel(shop, nail, 10);
    auto sale = productDocument(DocType::SellProduct, at(2026, 3, 14));
    sale->insertContragent(connector.get<Contragent>(alpha).release());
    sale->insertStockFrom(connector.get<Stock>(shop).release());
    addRow(*sale, nail, 2, 30);
    inputs.balanceDueValue = 60;
    ASSERT_TRUE(confirm(*sale)) << inputs.alerts.join("").toStdString();
    EXPECT_EQ(screen().size(), 2);
    QCoreApplication::processEvents();
    ASSERT_EQ(screen().size(), 3);
    EXPECT_TRUE(screen().at(0).endsWith("|60.00!|!")) << screen().at(0).toStdString(); // due on its day
}

// The calendar read while another process holds the file past the busy timeout: the product
// documents are not read, the fixed-asset documents after them are. The page keeps its whole
// lines under the storage's words instead of a calendar without the purchases; the next whole
// read shows the new lines.
TEST_F(PaymentCalendarPageTest, AFailedReadShowsNoCalendarShortOfATable)
{
    openDocument(DocType::BuyProduct, alpha, 200, 120.5, 10, 20);
    openDocument(DocType::SellProperty, alpha, 50, 50, 3, 30, addAsset("Crane", 0, 1));
    open();
    const QStringList before = screen();
    ASSERT_EQ(before.size(), 4);
    openDocument(DocType::SellProduct, alpha, 100, 80.25, 5, 19);
    {
        const auto held = holdFileAtFirstRead();
        NotificationCenter::defaultCenter().post(ContragentBalanceChangedNotification);
        QCoreApplication::processEvents();
        EXPECT_GE(held->selects(), 2) << "the fixed-asset documents were read";
    }
    EXPECT_EQ(screen(), before);
    EXPECT_TRUE(view()->readFailureLabel()->isVisible());
    EXPECT_EQ(view()->readFailureLabel()->text(), "The project file is busy");

    NotificationCenter::defaultCenter().post(ContragentBalanceChangedNotification);
    QCoreApplication::processEvents();
    EXPECT_EQ(screen().size(), 5);
    EXPECT_FALSE(view()->readFailureLabel()->isVisible());
}

// A double click opens the document of its line; the closing lines open nothing.
TEST_F(PaymentCalendarPageTest, DoubleClickOpensTheDocument)
{
    const qint64 sale = openDocument(DocType::SellProperty, alpha, 50, 50, 3, 30, addAsset("Crane", 0, 1));
    open();
    CatalogOutline *outline = view()->outlineView();
    for (const int row : {0, 1, 2}) {
        const QPoint point = outline->visualRect(view()->tableModel()->index(row, 1)).center();
        QTest::mouseClick(outline->viewport(), Qt::LeftButton, {}, point);
        QTest::mouseDClick(outline->viewport(), Qt::LeftButton, {}, point);
    }
    EXPECT_EQ(shell.requests(), QStringList{QStringLiteral("openDocWithID %1 Property").arg(sale)});
}

// Six cells a line in the columns' order, dates with their time, a zero open amount blank.
TEST_F(PaymentCalendarPageTest, ExportWritesSixCellsALine)
{
    openDocument(DocType::SellIntangibles, alpha, 0, 1500, 12, 25);
    open();
    const QList<QStringList> exported = view()->exportRows();
    const QString date = Formatting::shortDateTimeText(at(2026, 3, 12));
    const QString due = Formatting::shortDateTimeText(at(2026, 3, 25));
    EXPECT_EQ(exported,
              (QList<QStringList>{
                  {date, "Product Document 'Sell Intangibles' #12 (Alpha)", "0.00", due, "1 500.00", ""},
                  {"", "TOTAL:", "", "", "1 500.00", ""},
                  {"", "SALDO:", "", "", "1 500.00", ""},
              }));
}
