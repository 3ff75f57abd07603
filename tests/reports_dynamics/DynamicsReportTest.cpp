#include <ChartView.h>
#include <Constants.h>
#include <DateField.h>
#include <DynamicsReportData.h>
#include <DynamicsReportView.h>
#include <DynamicsReportViewController.h>
#include <MoneyDocument.h>
#include <NewDocuments.h>
#include <NotificationCenter.h>
#include <PaperLook.h>
#include <Params.h>
#include <PeriodClock.h>
#include <ProductDocument.h>
#include <ProductDocumentRow.h>
#include <RecordTreeItemModel.h>
#include <ReportTable.h>
#include <ScriptedColorPanel.h>
#include <ScriptedPrintRunner.h>
#include <ScriptedShell.h>
#include <SeededProject.h>
#include <TestEnvironment.h>
#include <TestFiles.h>
#include <TestProject.h>

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

// Sales and money documents from March to April 2026, the report run on 20 April:
//   March: a sale of two rows (100 at base 60, 50 at base 20), a receipt of 200 and a receipt
//   marked as a loan; April: an intangibles sale on the 1st at 00:00 (30 at base 40), a
//   spending payment of 70. Not counted: a draft sale, a purchase, an unconfirmed payment.
class DynamicsReport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(TestProject::openSeeded(connector, TestProject::freshPath()));
        std::unique_ptr<Params> params = connector.get<Params>(1);
        params->setReportPeriod(1);
        ASSERT_EQ(connector.update(*params), 1);
        sale(DocType::SellProduct, at(2026, 3, 5), {{100, 60}, {50, 20}});
        sale(DocType::SellIntangibles, at(2026, 4, 1, 0), {{30, 40}});
        sale(DocType::SellProduct, at(2026, 3, 6), {{1000, 1}}, false);
        sale(DocType::BuyProduct, at(2026, 3, 7), {{500, 500}});
        money(DocType::MoneyFromContragent, at(2026, 3, 10), 200);
        money(DocType::MoneyFromContragent, at(2026, 3, 11), 999, true, true);
        money(DocType::MoneyToExpend, at(2026, 4, 2), 70);
        money(DocType::MoneyToExpend, at(2026, 4, 3), 5, false);
    }

    QDateTime at(int year, int month, int day, int hour = 12) const
    {
        return QDateTime(QDate(year, month, day), QTime(hour, 0), zone);
    }

    qint64 sale(DocType kind, const QDateTime &date, std::initializer_list<std::pair<double, double>> rows,
                bool confirmed = true)
    {
        auto document = newDocument<ProductDocument>(kind, date);
        document->setConfirmed(confirmed);
        const qint64 id = stored(connector, *document);
        for (const auto &[price, base] : rows)
            saleRow(id, price, base);
        return id;
    }

    qint64 saleRow(qint64 documentId, double price, double base)
    {
        ProductDocumentRow row;
        row.setDocID(documentId);
        row.setPriceCostSum(price);
        row.setBaseCostSum(base);
        return stored(connector, row);
    }

    qint64 money(DocType kind, const QDateTime &date, double sum, bool confirmed = true, bool loan = false)
    {
        auto document = newDocument<MoneyDocument>(kind, date);
        document->setDocSum(sum);
        document->setConfirmed(confirmed);
        document->setLoans(loan);
        return stored(connector, *document);
    }

    // Records round what they are given to cents; finer amounts come from files written
    // elsewhere, so they are put in behind the records' backs.
    void storeFiner(const char *table, const char *column, qint64 id, const char *amount)
    {
        ASSERT_TRUE(connector.execService(
            QStringLiteral("UPDATE %1 SET %2=%3 WHERE id=%4").arg(table, column, amount).arg(id)));
    }

    static QList<double> values(const DynamicsReportRow &row)
    {
        QList<double> result;
        for (const Decimal &value : row.data())
            result.append(value.toDouble());
        return result;
    }

    // The report's page as the registry makes it, on the fixture's clock, in a shell of its own.
    void openPage()
    {
        shell = std::make_unique<ScriptedShell>(connector);
        const SectionRegistry::SinglePage page = DynamicsReportViewController::makeSection(controllers.get());
        pageView.reset(page.view);
        controller = qobject_cast<DynamicsReportViewController *>(page.controller);
        view = qobject_cast<DynamicsReportView *>(page.view);
        ASSERT_TRUE(controller && view);
        view->periodBar()->setClock(&clock);
    }

    // The controllers go first, while the page and the shell they use are there.
    void TearDown() override
    {
        controllers.reset();
        pageView.reset();
        shell.reset();
    }

    QTimeZone zone{"Europe/Berlin"};
    FixedPeriodClock clock{QDateTime(QDate(2026, 4, 20), QTime(9, 0), QTimeZone("Europe/Berlin")),
                           QTimeZone("Europe/Berlin")};
    Connector connector;
    std::unique_ptr<ScriptedShell> shell;
    std::unique_ptr<QObject> controllers = std::make_unique<QObject>();
    std::unique_ptr<BaseView> pageView;
    DynamicsReportViewController *controller = nullptr;
    DynamicsReportView *view = nullptr;
};

} // namespace

TEST_F(DynamicsReport, SeriesSumEachKindIntoItsPeriodAndLeadingEmptyPeriodsGo)
{
    QList<DynamicsPeriod> periods = DynamicsReportData::periods(QDate(2026, 1, 15), 1, clock.now(), zone);
    ASSERT_EQ(periods.size(), 4);
    const DynamicsRows rows = DynamicsReportData::prepareReportData(connector, periods);
    DynamicsReportData::clearEmptyPeriods(periods, rows);
    ASSERT_EQ(periods.size(), 2);
    EXPECT_EQ(periods.first().start, at(2026, 3, 1, 0));
    ASSERT_EQ(rows.size(), 4u);
    const QStringList names = {"Selling", "Margin", "Income", "Spendings"};
    const QList<QList<double>> expected = {{150, 30}, {70, -10}, {200, 0}, {0, 70}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->name(), names.at(i));
        EXPECT_EQ(values(*rows[i]), expected.at(i)) << names.at(i).toStdString();
    }
    // With nothing in the range every period goes.
    QList<DynamicsPeriod> early = DynamicsReportData::periods(QDate(2025, 1, 1), 1, at(2025, 3, 1), zone);
    const DynamicsRows none = DynamicsReportData::prepareReportData(connector, early);
    DynamicsReportData::clearEmptyPeriods(early, none);
    EXPECT_TRUE(early.isEmpty());
    EXPECT_TRUE(none.front()->data().isEmpty());
}

TEST_F(DynamicsReport, ThePageRunsFiltersByItsBoxesAndIsClearedWithTheProject)
{
    openPage();
    EXPECT_TRUE(view->canExportToExcel());
    view->periodBar()->dateFrom()->setDateTime(at(2026, 1, 15));
    view->periodBar()->applyButton()->click();
    // Its To shows the moment of the run, not a day the period ends as it begins, and says so.
    const QString endTip = view->periodBar()->dateTo()->toolTip();
    EXPECT_TRUE(endTip.contains(QStringLiteral("moment it is built"))) << endTip.toStdString();

    QAbstractItemModelTester tester(view->tableModel(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    const ReportTable *table = controller->run().table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->titles(), (QStringList{"", "1.3.26 - 31.3.26", "%", "1.4.26 - 30.4.26", "%"}));
    EXPECT_EQ(view->tableModel()->rowCount(), 4);
    EXPECT_EQ(view->tableModel()->columnCount(), 5);
    const QList<QStringList> cells = table->exportRows();
    EXPECT_EQ(cells.at(0).mid(0, 3), (QStringList{"Selling", "150.00", cells.at(0).at(2)}));
    EXPECT_EQ(cells.at(0).at(0), QStringLiteral("Selling"));
    EXPECT_FALSE(view->chart()->isEmpty());

    // Unticking a series filters the last run without reading again; the columns stay.
    view->check(DynamicsReportView::Margin)->setChecked(false);
    EXPECT_EQ(controller->reportRows().size(), 3u);
    EXPECT_EQ(view->tableModel()->rowCount(), 3);
    EXPECT_EQ(view->tableModel()->columnCount(), 5);

    // A colour chosen in the panel shows at once; a cancelled choice keeps the colour.
    ScriptedColorPanel colors(QColor(Qt::magenta));
    view->colorButton(DynamicsReportView::Income)->click();
    EXPECT_EQ(view->color(DynamicsReportView::Income), QColor(Qt::magenta));
    colors.setAnswer(QColor());
    view->colorButton(DynamicsReportView::Income)->click();
    EXPECT_EQ(view->color(DynamicsReportView::Income), QColor(Qt::magenta));

    NotificationCenter::defaultCenter().post(ProjectChangedNotification);
    EXPECT_EQ(controller->run().table(), nullptr);
    EXPECT_TRUE(controller->allRows().empty());
    EXPECT_TRUE(view->chart()->isEmpty());
    EXPECT_EQ(view->tableModel()->rowCount(), 0);
}

// The report has no printout of its own: Print prints the page as the screen shows it, through
// the print panel: its bar, the table's rows and the chart under them, scaled to the paper.
TEST_F(DynamicsReport, PrintPrintsThePageAsShownWithItsTableAndChart)
{
    openPage();
    view->resize(1000, 760);
    view->show();
    view->periodBar()->dateFrom()->setDateTime(at(2026, 1, 15));
    view->periodBar()->applyButton()->click();
    ASSERT_EQ(view->tableModel()->rowCount(), 4);
    ASSERT_FALSE(view->chart()->isEmpty());

    const QString pdf = TestEnvironment::freshFolder() + QStringLiteral("/dynamics.pdf");
    ScriptedPrintRunner runner(pdf);
    testing::internal::CaptureStdout();
    view->print(nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "true\n");
    EXPECT_EQ(runner.runs(), 1);
    EXPECT_EQ(TestFiles::pdfPages(pdf), 1);
    // At 72 dots an inch a dot is a point: the page fills the 523 points between the margins.
    const QImage paper = QImage::fromData(TestFiles::pdfPagePng(pdf, 72), "PNG");
    ASSERT_FALSE(paper.isNull());
    const QRect printed(36, 45, 523, 760 * 523 / 1000);
    EXPECT_LT(PaperLook::differingShare(paper.copy(printed), view->grab().toImage()), 0.01);
    // Below the page the paper stays blank.
    EXPECT_LT(PaperLook::differingShare(paper.copy(36, printed.bottom() + 10, 523, 200), QImage()), 0.001);
}

// A report period stored outside 1-3 (an older file's 0, or any other) reads as months, as
// every report period does.
TEST_F(DynamicsReport, AStoredPeriodOfAnotherKindRunsByMonths)
{
    openPage();
    view->periodBar()->dateFrom()->setDateTime(at(2026, 3, 15));
    for (const qint64 kind : {0, 4}) {
        SCOPED_TRACE(kind);
        std::unique_ptr<Params> params = connector.get<Params>(1);
        params->setReportPeriod(kind);
        ASSERT_EQ(connector.update(*params), 1);
        view->periodBar()->applyButton()->click();
        ASSERT_NE(controller->run().table(), nullptr);
        EXPECT_EQ(controller->run().table()->titles(),
                  (QStringList{"", "1.3.26 - 31.3.26", "%", "1.4.26 - 30.4.26", "%"}));
        EXPECT_EQ(view->tableModel()->rowCount(), 4);
    }
}

// Names 170 wide and never narrower, period values 100 and percents 70, neither resizable; a
// percent is exported as a plain figure under its "%" title; a box in the mixed state hides its
// series as an unticked one does.
TEST_F(DynamicsReport, PeriodColumnsKeepTheirWidthsAndPercentsExportAsFigures)
{
    openPage();
    view->periodBar()->dateFrom()->setDateTime(at(2026, 1, 15));
    view->periodBar()->applyButton()->click();
    const QHeaderView *header = view->outlineView()->header();
    ASSERT_EQ(header->count(), 5);
    EXPECT_EQ(header->sectionSize(0), 170);
    EXPECT_EQ(header->sectionResizeMode(0), QHeaderView::Interactive);
    for (int column = 1; column < 5; ++column) {
        EXPECT_EQ(header->sectionResizeMode(column), QHeaderView::Fixed) << column;
        EXPECT_EQ(header->sectionSize(column), column % 2 == 1 ? 100 : 70) << column;
    }
    view->outlineView()->header()->resizeSection(0, 90);
    EXPECT_EQ(header->sectionSize(0), 170);
    view->outlineView()->header()->resizeSection(0, 240);
    EXPECT_EQ(header->sectionSize(0), 240);

    const QList<QStringList> cells = controller->run().table()->exportRows();
    ASSERT_EQ(cells.size(), 4);
    EXPECT_EQ(cells.at(0), (QStringList{"Selling", "150.00", "0.00", "30.00", "-80.00"}));
    EXPECT_EQ(cells.at(1).at(4), QStringLiteral("-114.29"));
    const QModelIndex fall = view->tableModel()->index(0, 4);
    EXPECT_EQ(fall.data().toString(), QStringLiteral("-80.00"));
    EXPECT_EQ(fall.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));

    view->check(DynamicsReportView::Income)->setCheckState(Qt::PartiallyChecked);
    QStringList shown;
    for (const auto &row : controller->reportRows())
        shown.append(row->name());
    EXPECT_EQ(shown, (QStringList{"Selling", "Margin", "Spendings"}));
    EXPECT_EQ(view->tableModel()->rowCount(), 3);
}

TEST_F(DynamicsReport, FinerAmountsRoundAfterEveryAdditionInDateThenRowOrder)
{
    // Two sales at one instant whose rows interleave: the second document's row has the lower id,
    // so it is added first. 0.006 then 0.005 gives 0.01, then 0.02; the other order or rounding
    // only the total would give 0.01.
    const qint64 first = sale(DocType::SellProduct, at(2026, 5, 5), {});
    const qint64 second = sale(DocType::SellProduct, at(2026, 5, 5), {});
    const qint64 early = saleRow(second, 0, 0);
    const qint64 late = saleRow(first, 0, 0);
    storeFiner("product_doc_row", "price_cost_sum", early, "0.006");
    storeFiner("product_doc_row", "price_cost_sum", late, "0.005");
    storeFiner("product_doc_row", "base_cost_sum", late, "0.005");
    // Whole cents, then finer amounts that each round away, then a cent: 10.01, not 10.02.
    money(DocType::MoneyFromContragent, at(2026, 5, 2), 10);
    storeFiner("money_doc", "doc_sum", money(DocType::MoneyFromContragent, at(2026, 5, 3), 1), "0.005");
    storeFiner("money_doc", "doc_sum", money(DocType::MoneyFromContragent, at(2026, 5, 4), 1), "0.005");
    money(DocType::MoneyFromContragent, at(2026, 5, 5), 0.01);
    // Stored out of date order: by date 0.005 then 0.006 gives 0.01 (by id it would be 0.02).
    storeFiner("money_doc", "doc_sum", money(DocType::MoneyToExpend, at(2026, 5, 7), 1), "0.006");
    storeFiner("money_doc", "doc_sum", money(DocType::MoneyToExpend, at(2026, 5, 6), 1), "0.005");

    const QList<DynamicsPeriod> may =
        DynamicsReportData::periods(QDate(2026, 5, 1), 1, at(2026, 5, 20), zone);
    ASSERT_EQ(may.size(), 1);
    const DynamicsRows rows = DynamicsReportData::prepareReportData(connector, may);
    ASSERT_EQ(rows.size(), 4u);
    const char *const expected[] = {"0.02", "0.02", "10.01", "0.01"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i]->data().size(), 1);
        EXPECT_EQ(rows[i]->data().first().toString().toStdString(), expected[i])
            << rows[i]->name().toStdString();
    }
}

// A series that cannot be read is not drawn as zeros beside the storage alert: the report shows
// nothing, as the journal does, whichever series failed.
TEST_F(DynamicsReport, AFailedReadShowsTheReportEmptyInsteadOfZeros)
{
    QStringList alerts;
    connector.setFailureReporter([&alerts](const QString &text) { alerts.append(text); });
    openPage();
    view->periodBar()->dateFrom()->setDateTime(at(2026, 1, 15));

    for (const char *table : {"money_doc", "product_doc_row"}) {
        SCOPED_TRACE(table);
        view->periodBar()->applyButton()->click();
        ASSERT_EQ(view->tableModel()->rowCount(), 4);
        ASSERT_FALSE(view->chart()->isEmpty());

        ASSERT_TRUE(connector.execService(QStringLiteral("ALTER TABLE %1 RENAME TO away").arg(table)));
        alerts.clear();
        view->periodBar()->applyButton()->click();
        EXPECT_FALSE(alerts.isEmpty());
        EXPECT_TRUE(controller->allRows().empty());
        EXPECT_EQ(view->tableModel()->rowCount(), 0);
        ASSERT_NE(controller->run().table(), nullptr);
        EXPECT_EQ(controller->run().table()->titles(), QStringList{""});
        EXPECT_TRUE(view->chart()->isEmpty());
        ASSERT_TRUE(connector.execService(QStringLiteral("ALTER TABLE away RENAME TO %1").arg(table)));
    }
    connector.setFailureReporter({});
}
