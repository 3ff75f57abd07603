#include <PeriodSellReportRow.h>
#include <ReportRowTree.h>
#include <TestPrinting.h>
#include <TotalRowForPeriodSell.h>

#include <gtest/gtest.h>

#include <tuple>
#include <utility>

namespace {

double number(const QVariant &value)
{
    return value.value<Decimal>().toDouble();
}

} // namespace

// The figures a product line works out from its quantity, pack size and sums; every double
// that arrives is held at 2 places, half to even.
TEST(PeriodSellReportRow, FiguresFromQuantityPackSizeAndSums)
{
    struct Case
    {
        double amount, packAmount, baseSum, priceSum;
        double storedAmount, packs, profit, percent;
    };
    const QList<Case> cases = {
        {0.125, 0, 0, 0, 0.12, 0, 0, 1.0},   {0.375, 8, 32, 33, 0.38, 0.05, 1, 0.0312},
        {10, 4, 32, 35, 10, 2.5, 3, 0.0938}, {1, 8, 8, 6, 1, 0.12, -2, -0.25},
        {3, 8, 0, 5, 3, 0.38, 5, 1.0},
    };
    for (const Case &c : cases) {
        PeriodSellReportRow row;
        // The connector's order: pack size before quantity.
        row.setPackAmount(c.packAmount);
        row.setAmount(c.amount);
        row.setBaseSum(c.baseSum);
        row.setPriceSum(c.priceSum);
        EXPECT_EQ(row.amount(), Decimal::fromDouble(c.storedAmount)) << c.amount;
        EXPECT_EQ(row.packs(), Decimal::fromDouble(c.packs)) << c.amount;
        EXPECT_EQ(number(row.valueForIdentifier(QStringLiteral("profit"))), c.profit) << c.amount;
        EXPECT_EQ(row.valueForIdentifier(QStringLiteral("percent")), QVariant(c.percent)) << c.amount;
        if (c.packs == 0)
            EXPECT_EQ(row.valueForIdentifier(QStringLiteral("packs")), QVariant(QString())) << c.amount;
        else
            EXPECT_EQ(number(row.valueForIdentifier(QStringLiteral("packs"))), c.packs) << c.amount;
        EXPECT_EQ(number(row.valueForIdentifier(QStringLiteral("baseSum"))), c.baseSum);
        EXPECT_EQ(row.valueForIdentifier(QStringLiteral("base")), QVariant(QString()));
    }
}

// A group line collects quantity, sums and the packs of the lines that have any; its pack
// size stays 0 and its profit and percent follow from its own sums.
TEST(PeriodSellReportRow, AGroupLineCollectsFiguresAndPacks)
{
    ReportRowTree tree;
    tree.append(
        std::make_unique<TotalRowForPeriodSell>(SalesRowKind::ProductGroup, 3, QStringLiteral("Tools")));
    auto packed = std::make_unique<PeriodSellReportRow>();
    packed->setPackAmount(4);
    packed->setAmount(10);
    packed->setBaseSum(32.01);
    packed->setPriceSum(33);
    packed->setParentLine(SalesRowKind::ProductGroup, 3);
    tree.append(std::move(packed));
    auto loose = std::make_unique<PeriodSellReportRow>();
    loose->setAmount(1);
    loose->setBaseSum(0.99);
    loose->setPriceSum(5);
    loose->setParentLine(SalesRowKind::ProductGroup, 3);
    tree.append(std::move(loose));
    tree.link();
    tree.sumUp(PeriodSellReportRow::summedFigures());
    const auto &group = static_cast<const PeriodSellReportRow &>(*tree.roots().first());
    EXPECT_EQ(group.children().size(), 2);
    EXPECT_EQ(group.amount(), Decimal(11));
    EXPECT_EQ(group.baseSum(), Decimal(33));
    EXPECT_EQ(group.priceSum(), Decimal(38));
    EXPECT_EQ(group.packs(), Decimal::fromDouble(2.5));
    EXPECT_EQ(group.packAmount(), Decimal());
    EXPECT_EQ(group.percentFraction(), Decimal::fromDouble(0.1515));
    EXPECT_EQ(group.rowType(), QStringLiteral("productGroup"));
}

// Sums this large a cent apart are one double: the sort compares the decimals the cells show,
// so the larger comes first descending and last ascending whatever the order of the build.
TEST(PeriodSellReportRow, SortKeysCompareTheFiguresAsShown)
{
    struct Case
    {
        QString key;
        QString figure; // the figure set on both lines
        QString lowValue, highValue;
        QString base; // the base sum where the figure is not it
    };
    const QList<Case> cases = {
        {QStringLiteral("amount"),
         QStringLiteral("amount"),
         QStringLiteral("80000000000000.01"),
         QStringLiteral("80000000000000.02"),
         {}},
        {QStringLiteral("base"),
         QStringLiteral("baseSum"),
         QStringLiteral("80000000000000.01"),
         QStringLiteral("80000000000000.02"),
         {}},
        {QStringLiteral("price"),
         QStringLiteral("priceSum"),
         QStringLiteral("80000000000000.01"),
         QStringLiteral("80000000000000.02"),
         {}},
        {QStringLiteral("profit"), QStringLiteral("priceSum"), QStringLiteral("80000000000000.01"),
         QStringLiteral("80000000000000.02"), QStringLiteral("0")},
        // Profits 10^14 and 10^14 + 0.01 on 0.01: fractions 10^16 and 10^16 + 1.
        {QStringLiteral("percent"), QStringLiteral("priceSum"), QStringLiteral("100000000000000.01"),
         QStringLiteral("100000000000000.02"), QStringLiteral("0.01")},
    };
    for (const Case &c : cases) {
        ReportRowTree tree;
        for (const auto &[id, name, value] : {std::tuple{1, QStringLiteral("Low"), c.lowValue},
                                              std::tuple{2, QStringLiteral("High"), c.highValue}}) {
            auto line = std::make_unique<TotalRowForPeriodSell>(SalesRowKind::ProductGroup, id, name);
            line->setFigure(c.figure, Decimal::fromString(value));
            if (!c.base.isEmpty())
                line->setFigure(QStringLiteral("baseSum"), Decimal::fromString(c.base));
            tree.append(std::move(line));
        }
        tree.link();
        for (const auto &[order, first] : {std::pair{QStringLiteral("ASC"), QStringLiteral("Low")},
                                           std::pair{QStringLiteral("DESC"), QStringLiteral("High")}}) {
            tree.sortLevels(PeriodSellReportRow::ordering(c.key, order));
            EXPECT_EQ(tree.roots().first()->name(), first)
                << c.key.toStdString() << " " << order.toStdString();
        }
    }
}
