#include <PeriodSellReportRow.h>
#include <TestPrinting.h>
#include <TotalRowForPeriodSell.h>

#include <gtest/gtest.h>

// The figures a product line works out from its quantity, pack size and sums; every double
// that arrives is held at 2 places, half to even.
TEST(PeriodSellReportRow, FiguresFromQuantityPackSizeAndSums)
{
    struct Case
    {
        double amount, packAmount, baseSum, priceSum;
        double storedAmount, packs, profit, percent;
        QVariant packsCell;
    };
    const QList<Case> cases = {
        {0.125, 0, 0, 0, 0.12, 0, 0, 1.0, QString()}, {0.375, 8, 32, 33, 0.38, 0.05, 1, 0.0312, 0.05},
        {10, 4, 32, 35, 10, 2.5, 3, 0.0938, 2.5},     {1, 8, 8, 6, 1, 0.12, -2, -0.25, 0.12},
        {3, 8, 0, 5, 3, 0.38, 5, 1.0, 0.38},
    };
    for (const Case &c : cases) {
        PeriodSellReportRow row;
        row.setAmount(c.amount);
        row.setPackAmount(c.packAmount);
        row.setBaseSum(c.baseSum);
        row.setPriceSum(c.priceSum);
        EXPECT_EQ(row.amount(), c.storedAmount) << c.amount;
        EXPECT_EQ(row.packs(), c.packs) << c.amount;
        EXPECT_EQ(row.profit(), c.profit) << c.amount;
        EXPECT_EQ(row.percent(), c.percent) << c.amount;
        EXPECT_EQ(row.valueForIdentifier(QStringLiteral("packs")), c.packsCell) << c.amount;
        EXPECT_EQ(row.valueForIdentifier(QStringLiteral("baseSum")), QVariant(c.baseSum));
        EXPECT_EQ(row.valueForIdentifier(QStringLiteral("base")), QVariant(QString()));
    }
}

// A group line collects quantity and sums, and the packs of the lines that have any; its own
// pack size stays 0.
TEST(PeriodSellReportRow, AGroupLineCollectsFiguresAndPacks)
{
    PeriodSellReportRow packed;
    packed.setAmount(10);
    packed.setPackAmount(4);
    packed.setBaseSum(32.01);
    packed.setPriceSum(33);
    PeriodSellReportRow loose;
    loose.setAmount(1);
    loose.setBaseSum(0.99);
    loose.setPriceSum(5);
    TotalRowForPeriodSell group(SalesRowKind::ProductGroup, 3, QStringLiteral("Tools"));
    group.addFigures(packed);
    group.addFigures(loose);
    EXPECT_EQ(group.amount(), 11);
    EXPECT_EQ(group.baseSum(), 33);
    EXPECT_EQ(group.priceSum(), 38);
    EXPECT_EQ(group.packs(), 2.5);
    EXPECT_EQ(group.packAmount(), 0);
    EXPECT_EQ(group.valueForIdentifier(QStringLiteral("percent")), QVariant(0.1515));
    EXPECT_EQ(group.rowType(), QStringLiteral("productGroup"));
}
