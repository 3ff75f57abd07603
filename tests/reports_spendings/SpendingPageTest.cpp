#include "ExpendReportView.h"
#include "ExpendReportViewController.h"
#include "PrintExpense.h"
#include "ReportsFixture.h"

#include <CutCells.h>

#include <Account.h>
#include <ChartPainter.h>
#include <ChartView.h>
#include <CurrencyStruct.h>
#include <ExpendSelectView.h>
#include <FixedWidthMeasurer.h>
#include <Formatting.h>
#include <RecordTreeItemModel.h>
#include <ReportTable.h>
#include <ScriptedFilePanel.h>
#include <ScriptedPrintRunner.h>
#include <ScriptedShell.h>
#include <TestEnvironment.h>
#include <TestFiles.h>
#include <TestPrinting.h>
#include <WithLocale.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

#include <functional>
#include <utility>

namespace {

class SpendingPage : public ReportsFixture
{
protected:
    void SetUp() override
    {
        ReportsFixture::SetUp();
        cash = addAccount("Cash", CurrencyStruct::USD, 10000);
        const qint64 office = addSpendingType("Office");
        const qint64 staff = addSpendingType("Staff");
        rent = addSpending("Rent", office);
        salaries = addSpending("Salaries", staff);
        rentPayment = pay(cash, rent, 300, at(2026, 3, 3));
        pay(cash, salaries, 900, at(2026, 3, 4), true);
    }

    ExpendReportViewController *openReport() { return open(std::make_unique<ExpendReportViewController>()); }

    WithLocale locale{QLocale(QLocale::English, QLocale::UnitedStates)};
    qint64 cash = 0;
    qint64 rent = 0;
    qint64 salaries = 0;
    qint64 rentPayment = 0;
};

TEST_F(SpendingPage, BuildsTheTreeAndThePieAndLeavesPaymentsOutOnDemand)
{
    ExpendReportViewController *report = openReport();
    ExpendReportView *page = report->view();
    QAbstractItemModelTester tester(page->tableModel(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(page->selectedExpends()->text(), "All Spendings");
    EXPECT_TRUE(page->chart()->isEmpty());

    page->periodBar()->applyButton()->click();
    EXPECT_EQ(shownLines(*page->tableModel(), 0),
              (QStringList{"   Office", "      Rent", "         Money Document 'Expend' (Rent) #1",
                           "   Staff", "      Salaries", "         Money Document 'Expend' (Salaries) #2",
                           "TOTAL FOR PERIOD:"}));
    EXPECT_FALSE(page->chart()->isEmpty());
    EXPECT_EQ(report->getNameForTabView().toStdString(), "Report by All Spendings. From: 3/1/26 To: 4/1/26");

    page->groupCheck()->click();
    ASSERT_TRUE(page->groupCheck()->isChecked());
    EXPECT_EQ(shownLines(*page->tableModel(), 0),
              (QStringList{"   Office", "      Rent", "   Staff", "      Salaries", "TOTAL FOR PERIOD:"}));
}

// In the tab of a 1366 x 768 window, beside the pie, the payments' names take the room the empty
// comment and the short figures leave before any name is cut.
TEST_F(SpendingPage, PaymentNamesTakeTheRoomShortColumnsLeave)
{
    pay(cash, addSpending("Warehouse Roof Repairs", addSpendingType("Building")), 1200, at(2026, 3, 5));
    tabs.tabView.resize(1110, 628);
    tabs.tabView.show();
    ExpendReportView *page = openReport()->view();
    page->periodBar()->applyButton()->click();
    QApplication::processEvents();
    const CatalogOutline &table = *page->outlineView();
    EXPECT_EQ(cutCells(table, *table.header()), QStringList());
    EXPECT_EQ(cellsLowerThanTheirFont(table, *table.header()), QStringList());
}

// In the tab of the default window (1100 x 720) the first Apply gives the names the room the
// empty comment and the short figures leave; Apply again and the totals box toggled on and off
// show the same table the same way, never the names cut.
TEST_F(SpendingPage, EveryBuildGivesTheNamesTheRoomTheFirstGave)
{
    pay(cash, addSpending(QString::fromUtf8("Crème brûlée"), addSpendingType("Desserts")), 1200,
        at(2026, 3, 5));
    tabs.tabView.resize(850, 628);
    tabs.tabView.show();
    ExpendReportView *page = openReport()->view();
    const CatalogOutline &table = *page->outlineView();
    const auto widths = [&table] {
        QList<int> sizes;
        for (int column = 0; column < table.header()->count(); ++column)
            sizes.append(table.header()->sectionSize(column));
        return sizes;
    };
    page->periodBar()->applyButton()->click();
    QApplication::processEvents();
    const QList<int> first = widths();
    ASSERT_EQ(cutCells(table, *table.header()), QStringList());
    const std::pair<const char *, std::function<void()>> builds[] = {
        {"Apply again", [page] { page->periodBar()->applyButton()->click(); }},
        {"totals only", [page] { page->groupCheck()->click(); }},
        {"totals only undone", [page] { page->groupCheck()->click(); }},
    };
    for (const auto &[build, run] : builds) {
        run();
        QApplication::processEvents();
        if (!page->groupCheck()->isChecked()) {
            EXPECT_EQ(widths(), first) << build;
        }
        EXPECT_EQ(cutCells(table, *table.header()), QStringList()) << build;
    }
}

TEST_F(SpendingPage, TheChosenSpendingsNarrowTheReport)
{
    ExpendReportViewController *report = openReport();
    report->expendSelectView()->setSender(report);
    report->setExpendIDs({salaries});
    report->setExpendTypeIDs({});
    report->setSelectedExpendsCaption(ExpendSelectView::captionFor(report->expendIDs()));
    report->view()->periodBar()->applyButton()->click();
    EXPECT_EQ(
        shownLines(*report->view()->tableModel(), 0),
        (QStringList{"   Salaries", "      Money Document 'Expend' (Salaries) #2", "TOTAL FOR PERIOD:"}));
    EXPECT_EQ(report->view()->selectedExpends()->text(), "Selected Spendings");
    EXPECT_TRUE(report->getNameForTabView().startsWith("Report by Selected Spendings."));
}

// A line opened (a double click, Return, Enter or Space) opens its payment; a type's line nothing.
TEST_F(SpendingPage, ADoubleClickOpensThePayment)
{
    ExpendReportViewController *report = openReport();
    report->view()->periodBar()->applyButton()->click();
    RecordTreeItemModel *model = report->view()->tableModel();
    const QModelIndex payment = model->index(0, 0, model->index(0, 0, model->index(0, 0)));
    emit report->view()->outlineView()->activated(payment);
    emit report->view()->outlineView()->activated(model->index(0, 0));
    EXPECT_EQ(shell.requests(), QStringList{QString("openDocWithID %1 Money").arg(rentPayment)});
}

TEST_F(SpendingPage, PrintoutHoldsTheRowsOnDisplayAndThePie)
{
    ExpendReportViewController *report = openReport();
    report->view()->periodBar()->applyButton()->click();
    PrintExpense layout;
    layout.setTextMeasurer(std::make_shared<FixedWidthMeasurer>());
    layout.setTitle("Spendings Report");
    layout.setPeriod(report->run().period());
    layout.setReport(*report->run().table());
    const PrintRecording recording = layout.record();
    const QStringList texts = recording.texts();
    EXPECT_TRUE(texts.contains("Spendings Report"));
    EXPECT_TRUE(texts.contains("TOTAL FOR PERIOD:"));
    EXPECT_TRUE(texts.contains("75.00%")) << "Staff's share of 1 200.00";
    EXPECT_TRUE(texts.contains("25.00%"));
    int slices = 0;
    for (const PrintItem &item : recording.items())
        slices += item.kind == PrintItem::Kind::Shape ? 1 : 0;
    EXPECT_EQ(slices, 2);

    // Through the print panel into a PDF.
    const QString pdf = TestEnvironment::freshFolder() + "/spendings.pdf";
    ScriptedPrintRunner printer(pdf);
    report->print(nullptr);
    EXPECT_EQ(printer.runs(), 1);
    EXPECT_TRUE(TestFiles::read(pdf).startsWith("%PDF"));
}

// Types, items and the total wear the reports' summary look, "TOTAL FOR PERIOD:" to the right;
// a payment keeps the table's font, its date centred. The export writes the date with its time.
TEST_F(SpendingPage, SummaryRowsWearTheReportLookAndPaymentsExportTheirTime)
{
    ExpendReportViewController *report = openReport();
    report->view()->periodBar()->applyButton()->click();
    RecordTreeItemModel *model = report->view()->tableModel();
    const QModelIndex office = model->index(0, 0);
    const QModelIndex payment = model->index(0, 0, model->index(0, 0, office));
    const QModelIndex total = model->index(model->rowCount() - 1, 0);
    ASSERT_EQ(total.data().toString(), QStringLiteral("TOTAL FOR PERIOD:"));
    const QColor blue = QColor::fromRgbF(0.121f, 0.212f, 0.607f, 1.0f);
    for (const QModelIndex &summary : {office, total}) {
        const QFont font = summary.data(Qt::FontRole).value<QFont>();
        EXPECT_TRUE(font.bold() && font.italic() && font.pointSize() == 12);
        EXPECT_EQ(summary.data(Qt::ForegroundRole).value<QColor>(), blue);
    }
    const auto horizontal = [](const QModelIndex &index) {
        return index.data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask;
    };
    EXPECT_EQ(horizontal(total), Qt::AlignRight);
    EXPECT_EQ(horizontal(office), Qt::AlignLeft);
    EXPECT_FALSE(payment.data(Qt::FontRole).isValid());
    EXPECT_EQ(horizontal(payment.siblingAtColumn(1)), Qt::AlignHCenter);

    const QList<QStringList> cells = report->view()->exportRows();
    ASSERT_EQ(cells.size(), 7);
    EXPECT_EQ(cells.at(2).mid(0, 3), (QStringList{"         Money Document 'Expend' (Rent) #1",
                                                  Formatting::shortDateTimeText(at(2026, 3, 3)), "300.00"}));
    EXPECT_TRUE(cells.at(2).at(1).contains(QLatin1Char(':')));
}

} // namespace
