#include "StockFixture.h"

#include "StockOnDate.h"

#include <StockHistory.h>

#include <QStringList>

namespace {

class StockOnDateTest : public StockFixture
{
protected:
    void SetUp() override
    {
        StockFixture::SetUp();
        addCatalog();
    }

    // "Product: amount@warehouse ..." for every product row, warehouses in report order.
    static QStringList describe(const StockFigures &figures)
    {
        QStringList lines;
        for (const StockFigures::Product &product : figures.products) {
            QStringList held;
            for (qsizetype i = 0; i < figures.warehouses.size(); ++i)
                held.append(product.amounts.at(i).toString() + "@" + figures.warehouses.at(i).name);
            lines.append(product.name + ": " + held.join(' '));
        }
        return lines;
    }
};

} // namespace

TEST_F(StockOnDateTest, StockBeforeAtAndAfterAMonthClosing)
{
    postMonths();
    // Only the purchase dated at 1 February 00:00 closed a month: one snapshot row per level.
    ASSERT_EQ(snapshotCount(), 3);

    const struct
    {
        QDateTime instant;
        QStringList expected;
    } cases[] = {
        // Before any snapshot: every confirmed movement from the first document on.
        {at(2026, 1, 9), {}},
        {at(2026, 1, 20, 12), {"Hammer: 0@Annex 10@Main 0@Yard", "Nails: 0@Annex 100@Main 0@Yard"}},
        {at(2026, 1, 20, 12, 0, 1), {"Hammer: 4@Annex 6@Main 0@Yard", "Nails: 0@Annex 100@Main 0@Yard"}},
        {at(2026, 1, 31, 23, 59, 59), {"Hammer: 4@Annex 6@Main 0@Yard", "Nails: 0@Annex 69.75@Main 0@Yard"}},
        // At the closing's instant: the snapshot alone; the purchase dated then is not yet in.
        {at(2026, 2, 1, 0), {"Hammer: 4@Annex 6@Main 0@Yard", "Nails: 0@Annex 69.75@Main 0@Yard"}},
        // After it: the snapshot and the movements from its instant on, the purchase included.
        {at(2026, 2, 1, 0, 0, 1),
         {"Hammer: 4@Annex 6@Main 0@Yard", "Nails: 0@Annex 69.75@Main 0@Yard", "Saw: 5@Annex 0@Main 0@Yard"}},
        {at(2026, 2, 20),
         {"Glue: 0@Annex 3@Main 0@Yard", "Hammer: 2@Annex 7@Main 0@Yard", "Nails: 0@Annex 69@Main 0@Yard",
          "Saw: 5@Annex 0@Main 0@Yard"}},
        // March was never closed: the February snapshot and everything since still count.
        {at(2026, 3, 10),
         {"Glue: 0@Annex 3@Main 0@Yard", "Hammer: 2@Annex 7@Main 0@Yard", "Nails: 0@Annex 69@Main 0@Yard",
          "Saw: 5@Annex 0@Main 0@Yard"}},
    };
    const StockOnDate stock(connector);
    for (const auto &c : cases) {
        const StockFigures figures = stock.prepareReportData(c.instant, {});
        EXPECT_EQ(describe(figures), c.expected) << c.instant.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(StockOnDateTest, RowsCarryNamesUnitsCostsAndValues)
{
    postMonths();
    const StockFigures figures = StockOnDate(connector).prepareReportData(at(2026, 2, 20), {});

    QStringList warehouses;
    for (const auto &warehouse : figures.warehouses)
        warehouses.append(warehouse.name);
    EXPECT_EQ(warehouses, (QStringList{"Annex", "Main", "Yard"}));
    // Every group takes part, in storage order, whatever its products hold.
    ASSERT_EQ(figures.groups.size(), 3);
    EXPECT_EQ(figures.groups.at(1).name, QStringLiteral("Hand tools"));
    EXPECT_EQ(figures.groups.at(1).parentID, tools);

    ASSERT_EQ(figures.products.size(), 4);
    const StockFigures::Product &nailsRow = figures.products.at(2);
    EXPECT_EQ(nailsRow.id, nails);
    EXPECT_EQ(nailsRow.parentID, fasteners);
    EXPECT_EQ(nailsRow.unit, QStringLiteral("kg"));
    EXPECT_EQ(nailsRow.cost.toString(), QStringLiteral("0.5"));
    EXPECT_EQ(nailsRow.sums.at(1).toString(), QStringLiteral("34.5"));
    // A product without base cost holds its quantity at no value.
    EXPECT_EQ(figures.products.at(0).sums.at(1).toString(), QStringLiteral("0"));
    EXPECT_EQ(figures.products.at(1).sums, (QList<Decimal>{Decimal(20), Decimal(70), Decimal(0)}));
}

TEST_F(StockOnDateTest, FiltersChooseWarehousesGroupsAndProductsApart)
{
    postMonths();
    const StockOnDate stock(connector);
    const QDateTime instant = at(2026, 2, 20);

    StockOnDate::Filters onlyAnnex;
    onlyAnnex.selectedStocks = {annex, 999};
    const StockFigures annexFigures = stock.prepareReportData(instant, onlyAnnex);
    // Products that hold nothing positive on the chosen warehouses leave.
    EXPECT_EQ(describe(annexFigures), (QStringList{"Hammer: 2@Annex", "Saw: 5@Annex"}));

    StockOnDate::Filters chosen;
    chosen.productTypeIDs = {fasteners};
    chosen.productIDs = {hammer, glue};
    const StockFigures picked = stock.prepareReportData(instant, chosen);
    ASSERT_EQ(picked.groups.size(), 1);
    EXPECT_EQ(picked.groups.front().id, fasteners);
    // The group filter does not restrict the products; a product whose group is left out stays.
    EXPECT_EQ(describe(picked),
              (QStringList{"Glue: 0@Annex 3@Main 0@Yard", "Hammer: 2@Annex 7@Main 0@Yard"}));
}

TEST_F(StockOnDateTest, NegativeAndZeroHoldingsDecideWhetherAProductTakesPart)
{
    // A stored snapshot can hold what posting would refuse: a level below zero.
    post(DocType::BuyProduct, at(2026, 1, 10), 0, main, {{hammer, 5}});
    StockHistory below;
    below.setDate(at(2026, 1, 1, 0).toSecsSinceEpoch());
    below.setStockID(annex);
    below.setProductID(hammer);
    below.setAmount(-2);
    below.setAmountReserved(0.5);
    ASSERT_EQ(connector.insert(below), 1);
    const StockOnDate stock(connector);
    EXPECT_EQ(describe(stock.prepareReportData(at(2026, 1, 15), {})),
              (QStringList{"Hammer: -1.5@Annex 5@Main 0@Yard"}));
    StockOnDate::Filters onlyAnnex;
    onlyAnnex.selectedStocks = {annex};
    EXPECT_TRUE(stock.prepareReportData(at(2026, 1, 15), onlyAnnex).products.isEmpty());
}
