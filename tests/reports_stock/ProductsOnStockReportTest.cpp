#include "ExportThroughPanel.h"
#include "StockFixture.h"
#include "TestProject.h"

#include "ProductsOnStockReportView.h"
#include "ProductsOnStockReportViewController.h"
#include "StockReportFilters.h"
#include "StockReportSections.h"
#include "StockReportTable.h"

#include <CatalogOutline.h>
#include <CatalogPicker.h>
#include <Constants.h>
#include <DateField.h>
#include <NotificationCenter.h>
#include <ProductSelectView.h>
#include <RecordTreeItemModel.h>
#include <ScriptedAlertPresenter.h>
#include <ScriptedPrintRunner.h>
#include <ScriptedShell.h>
#include <SectionRegistry.h>
#include <Stock.h>
#include <StockSelectView.h>

#include <QAbstractItemModelTester>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

namespace {

// The report opened as the shell opens it, over the fixture's project, with the clock in
// February 2026 after the fixture's documents.
class ProductsOnStockReportTest : public StockFixture
{
protected:
    void SetUp() override
    {
        StockFixture::SetUp();
        QLocale::setDefault(QLocale::c());
        addCatalog();
        postMonths();
        inputs.fixed.setNow(at(2026, 2, 20));
        registerStockReportSections(registry);
    }

    std::unique_ptr<ProductsOnStockReportViewController> open()
    {
        std::unique_ptr<ModelViewController> made = registry.page(DocType::MainStocksReport)->made();
        auto controller = std::unique_ptr<ProductsOnStockReportViewController>(
            static_cast<ProductsOnStockReportViewController *>(made.release()));
        controller->setClock(&inputs.fixed);
        EXPECT_TRUE(controller->loadNib());
        controller->instantiateMainView();
        controller->prepareData();
        return controller;
    }

    static QStringList names(const ProductsOnStockReportView &page)
    {
        QStringList shown;
        for (const ReportStockRow *row : page.reportRows())
            shown.append(row->type() + ":" + row->name());
        return shown;
    }

    ScriptedShell shell{connector};
    SectionRegistry registry;
};

} // namespace

TEST_F(ProductsOnStockReportTest, OpensEmptyAndBuildsOnApplyForTheChosenMoment)
{
    auto report = open();
    ProductsOnStockReportView &page = *report->view();
    QAbstractItemModelTester tester(page.tableModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_TRUE(page.reportRows().isEmpty());
    EXPECT_EQ(page.name(), QStringLiteral("Products On Warehouses Report. On date:") +
                               QLocale().toString(at(2026, 2, 20).date(), QLocale::ShortFormat));
    EXPECT_EQ(page.titleColor(), ReportPage::reportTitleColor());

    report->date()->setDateTime(at(2026, 1, 31));
    page.periodBar()->applyButton()->click();
    EXPECT_EQ(names(page), (QStringList{"title:", "group:Tools", "group:Hand tools", "product:Hammer",
                                        "group:Fasteners", "product:Nails", "total:TOTAL:"}));
    EXPECT_EQ(page.stockTable()->warehouseNames(), (QStringList{"Annex", "Main"}));
    // Name, unit, base cost, two warehouses, total; a flat list, the heading line 40 high.
    EXPECT_EQ(page.tableModel()->columnCount(), 6);
    EXPECT_EQ(page.tableModel()->rowCount(), 7);
    EXPECT_EQ(page.outlineView()->header()->sectionSize(3), 300);
    EXPECT_EQ(page.outlineView()->sizeHintForRow(0), 40);
    EXPECT_EQ(page.outlineView()->sizeHintForRow(1), 20);
    // The heading line carries the captions; no empty header bar stands over it.
    EXPECT_TRUE(page.outlineView()->isHeaderHidden());

    // A new date alone changes nothing until the next build.
    report->date()->setDateTime(at(2026, 2, 20));
    EXPECT_EQ(page.reportRows().size(), 7);
    EXPECT_TRUE(report->updateReport());
    EXPECT_EQ(page.reportRows().size(), 9);
    EXPECT_EQ(page.stockTable()->warehouseNames(), (QStringList{"Annex", "Main"}));
}

// The title names the day of the clock's zone, as every report's title does: near midnight there
// the machine's local day is another one unless the tests run in that zone.
TEST_F(ProductsOnStockReportTest, TheTitleNamesTheDayOfTheClocksZone)
{
    const QString day = QLocale().toString(QDate(2026, 2, 20), QLocale::ShortFormat);
    for (const QDateTime &now : {at(2026, 2, 20, 0, 30), at(2026, 2, 20, 23, 30)}) {
        inputs.fixed.setNow(now);
        auto report = open();
        EXPECT_EQ(report->view()->name(), QStringLiteral("Products On Warehouses Report. On date:") + day)
            << now.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(ProductsOnStockReportTest, FiltersAreHandedOverByThePickersAndClearedByTheirButtons)
{
    auto report = open();
    StockReportFilters &filters = *report->filters();
    EXPECT_EQ(filters.selectedStocksDisplay()->text(), QStringLiteral("all"));
    // Hidden warehouses are not offered.
    auto hidden = connector.get<Stock>(yard);
    hidden->setIsHidden(true);
    ASSERT_EQ(connector.update(*hidden), 1);
    NotificationCenter::defaultCenter().post(StockChangedNotification);
    ASSERT_EQ(filters.stockSelectView()->all().size(), 2);

    filters.stocksButton()->click();
    filters.stockSelectView()->setMemberIDs({annex});
    filters.stockSelectView()->okButton()->click();
    EXPECT_EQ(filters.selectedStocks(), QList<qint64>{annex});
    EXPECT_EQ(filters.selectedStocksDisplay()->text(), QStringLiteral("1 selected"));
    EXPECT_TRUE(report->view()->reportRows().isEmpty()); // handing over builds nothing

    filters.productsButton()->click();
    filters.productsSelectView()->setGroupIDs({handTools});
    filters.productsSelectView()->setMemberIDs({hammer, saw});
    filters.productsSelectView()->okButton()->click();
    EXPECT_EQ(filters.selectedProductsDisplay()->text(), QStringLiteral("3 selected"));

    ASSERT_TRUE(report->updateReport());
    EXPECT_EQ(names(*report->view()),
              (QStringList{"title:", "group:Hand tools", "product:Hammer", "product:Saw", "total:TOTAL:"}));
    EXPECT_EQ(report->view()->stockTable()->warehouseNames(), QStringList{"Annex"});

    filters.clearStocksButton()->click();
    filters.clearProductsButton()->click();
    EXPECT_TRUE(filters.selectedStocks().isEmpty());
    EXPECT_TRUE(filters.productIDs().isEmpty() && filters.productTypeIDs().isEmpty());
    EXPECT_EQ(filters.selectedProductsDisplay()->text(), QStringLiteral("all"));
    ASSERT_TRUE(report->updateReport());
    EXPECT_EQ(report->view()->stockTable()->warehouseNames(), (QStringList{"Annex", "Main"}));
}

// A new count in a caption moves nothing beside it: the clear button stays under the pointer.
TEST_F(ProductsOnStockReportTest, AChoiceMovesNoButtonOfTheBar)
{
    auto report = open();
    ProductsOnStockReportView &page = *report->view();
    StockReportFilters &filters = *report->filters();
    page.resize(1100, 500);
    page.show();
    const auto placeOf = [&page](QWidget *widget) {
        page.periodBar()->layout()->activate();
        for (QWidget *filter : page.periodBar()->findChildren<QWidget *>())
            if (filter->layout())
                filter->layout()->activate();
        return QRect(widget->mapTo(&page, QPoint(0, 0)), widget->size());
    };
    const QRect clear = placeOf(filters.clearStocksButton());
    const QRect apply = placeOf(page.periodBar()->applyButton());
    for (const QList<qint64> &chosen : {QList<qint64>{annex}, QList<qint64>{annex, yard}}) {
        filters.stocksButton()->click();
        filters.stockSelectView()->setMemberIDs(chosen);
        filters.stockSelectView()->okButton()->click();
        EXPECT_EQ(placeOf(filters.clearStocksButton()), clear) << chosen.size();
        EXPECT_EQ(placeOf(page.periodBar()->applyButton()), apply) << chosen.size();
    }
    EXPECT_EQ(filters.selectedStocksDisplay()->text(), QStringLiteral("2 selected"));
}

TEST_F(ProductsOnStockReportTest, ExportWritesTheTwoRowHeadingAndEveryShownLine)
{
    auto report = open();
    ASSERT_TRUE(report->updateReport());
    const std::optional<QString> exported =
        exportThroughPanel([&report] { report->view()->exportToExcel(); });
    ASSERT_TRUE(exported);
    const QString &text = *exported;
    EXPECT_EQ(text,
              QStringLiteral(
                  "<table><tr><td rowspan=2>Name</td><td rowspan=2>Unit</td><td rowspan=2>Base Cost</td>"
                  "<td colspan=3>Annex</td><td colspan=3>Main</td><td colspan=2>Total</td></tr>"
                  "<tr><td>Qty</td><td>Sum</td><td>Reserve</td><td>Qty</td><td>Sum</td><td>Reserve</td>"
                  "<td>Qty</td><td>Sum</td></tr>"
                  // Groups and products in tree order, all alike: plain names, every figure an amount.
                  "<tr><td>Tools</td><td></td><td>0.00</td><td>7.00</td><td>145.00</td><td>0.00</td>"
                  "<td>7.00</td><td>70.00</td><td>0.00</td><td>14.00</td><td>215.00</td></tr>"
                  "<tr><td>Hand tools</td><td></td><td>0.00</td><td>7.00</td><td>145.00</td><td>0.00</td>"
                  "<td>7.00</td><td>70.00</td><td>0.00</td><td>14.00</td><td>215.00</td></tr>"
                  "<tr><td>Hammer</td><td>pcs</td><td>10.00</td><td>2.00</td><td>20.00</td><td>0.00</td>"
                  "<td>7.00</td><td>70.00</td><td>0.00</td><td>9.00</td><td>90.00</td></tr>"
                  "<tr><td>Saw</td><td>pcs</td><td>25.00</td><td>5.00</td><td>125.00</td><td>0.00</td>"
                  "<td>0.00</td><td>0.00</td><td>0.00</td><td>5.00</td><td>125.00</td></tr>"
                  "<tr><td>Fasteners</td><td></td><td>0.00</td><td>0.00</td><td>0.00</td><td>0.00</td>"
                  "<td>69.00</td><td>34.50</td><td>0.00</td><td>69.00</td><td>34.50</td></tr>"
                  "<tr><td>Nails</td><td>kg</td><td>0.50</td><td>0.00</td><td>0.00</td><td>0.00</td>"
                  "<td>69.00</td><td>34.50</td><td>0.00</td><td>69.00</td><td>34.50</td></tr>"
                  "<tr><td>Glue</td><td>pcs</td><td>0.00</td><td>0.00</td><td>0.00</td><td>0.00</td>"
                  "<td>3.00</td><td>0.00</td><td>0.00</td><td>3.00</td><td>0.00</td></tr>"
                  "<tr><td>TOTAL:</td><td></td><td>0.00</td><td>7.00</td><td>145.00</td><td>0.00</td>"
                  "<td>79.00</td><td>104.50</td><td>0.00</td><td>86.00</td><td>249.50</td></tr></table>"));
}

TEST_F(ProductsOnStockReportTest, PrintsOneOrTwoWarehousesOfTheLastBuildAndRefusesTheRest)
{
    post(DocType::AddProduct, at(2026, 2, 18), 0, yard, {{saw, 1}});
    auto report = open();
    ScriptedAlertPresenter alerts;
    ScriptedPrintRunner prints(TestProject::freshPath(QStringLiteral("stock.pdf")));
    const auto refusal = [&alerts](qsizetype index) {
        const AlertRequest &shown = alerts.shown().at(index).request;
        return QStringList{shown.messageText, shown.informativeText, shown.buttons.join(',')};
    };

    // Nothing built yet: an empty report.
    report->view()->print(nullptr);
    ASSERT_EQ(alerts.shown().size(), 1);
    EXPECT_EQ(refusal(0), (QStringList{"Print Operation Warning", "Can't print empty report!", "Close"}));

    ASSERT_TRUE(report->updateReport());
    report->view()->print(nullptr);
    ASSERT_EQ(alerts.shown().size(), 2);
    EXPECT_EQ(refusal(1).at(1), QStringLiteral("Can't print more than 2 Warehouses at one time!"));

    // Before the first document no warehouse holds anything: nothing to print either.
    report->date()->setDateTime(at(2026, 1, 5));
    ASSERT_TRUE(report->updateReport());
    report->view()->print(nullptr);
    ASSERT_EQ(alerts.shown().size(), 3);
    EXPECT_EQ(refusal(2).at(1), QStringLiteral("Can't print empty report!"));
    EXPECT_EQ(prints.runs(), 0);

    // Two warehouses chosen: printed, whatever the date picker shows meanwhile.
    report->filters()->setSelectedStocks({annex, yard});
    report->date()->setDateTime(at(2026, 2, 20));
    ASSERT_TRUE(report->updateReport());
    report->date()->setDateTime(at(2026, 1, 5));
    report->view()->print(nullptr);
    EXPECT_EQ(alerts.shown().size(), 3);
    EXPECT_EQ(prints.runs(), 1);
    EXPECT_GT(QFileInfo(prints.pdfPath()).size(), 1000);
}
