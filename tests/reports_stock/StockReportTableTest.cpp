#include "StockReportTable.h"

#include "TestPrinting.h"

#include <gtest/gtest.h>

namespace {

StockFigures::Product product(qint64 id, const QString &name, qint64 group, double cost,
                              QList<double> amounts)
{
    StockFigures::Product made{id, name, group, QStringLiteral("pcs"), Decimal::fromDouble(cost), {}, {}};
    for (double amount : amounts) {
        made.amounts.append(Decimal::fromDouble(amount));
        made.sums.append(Decimal::fromDouble(amount) * made.cost);
    }
    return made;
}

// "indent type name: amount/sum@warehouse ... = total amount/sum" for every shown line.
QStringList describe(const StockReportTable &table)
{
    QStringList lines;
    for (const ReportStockRow *row : table.reportRows()) {
        QString line = QString(row->indent(), QLatin1Char('.')) + row->type() + " " + row->name() + ":";
        for (qsizetype column = 0; column < table.warehouseCount(); ++column) {
            const StockData stock = table.stockData(*row, column);
            line += " " + stock.amount.toString() + "/" + stock.sum.toString() + "@" + stock.name;
        }
        lines.append(line + " = " + table.amountTotal(*row).toString() + "/" +
                     table.sumTotal(*row).toString());
    }
    return lines;
}

// Warehouses A, B and Empty; groups Tools > Hand tools (ids 1, 2), Fasteners (3), Nothing (4).
StockFigures figures()
{
    StockFigures made;
    made.warehouses = {{10, "A"}, {11, "B"}, {12, "Empty"}};
    made.groups = {{1, "Tools", 0}, {2, "Hand tools", 1}, {3, "Fasteners", 0}, {4, "Nothing", 0}};
    made.products = {
        product(20, "Anvil", 1, 100, {1, 0, 0}),   product(21, "Hammer", 2, 10, {4, 2, 0}),
        product(22, "Nails", 3, 0.5, {10, -2, 0}), product(23, "Glue", 0, 0, {3, 0, 0}),
        product(24, "Orphan", 99, 1, {0, 5, 0}),
    };
    return made;
}

} // namespace

TEST(StockReportTable, GroupsHoldTheSumsOfEverythingBelowAndTheTotalAddsUp)
{
    const auto table = StockReportTable::build(figures(), QDateTime());
    // The warehouse whose total quantity is zero is left out.
    EXPECT_EQ(table->warehouseNames(), (QStringList{"A", "B"}));
    EXPECT_EQ(describe(*table), (QStringList{
                                    "title : 0/0@A 0/0@B = 0/0",
                                    // Below a group, groups and products stand together in name order.
                                    "group Tools: 5/140@A 2/20@B = 7/160",
                                    "......product Anvil: 1/100@A 0/0@B = 1/100",
                                    "......group Hand tools: 4/40@A 2/20@B = 6/60",
                                    "............product Hammer: 4/40@A 2/20@B = 6/60",
                                    "group Fasteners: 10/5@A -2/-1@B = 8/4",
                                    "......product Nails: 10/5@A -2/-1@B = 8/4",
                                    // Held at no value is still held; a group holding nothing is not shown.
                                    "product Glue: 3/0@A 0/0@B = 3/0",
                                    // A product whose group is not in the build stands at the top.
                                    "product Orphan: 0/0@A 5/5@B = 5/5",
                                    "total TOTAL:: 18/145@A 5/24@B = 23/169",
                                }));
    const ReportStockRow &hammer = *table->reportRows().at(4);
    EXPECT_EQ(hammer.indentedName(), QStringLiteral("             Hammer"));
    EXPECT_EQ(hammer.unit(), QStringLiteral("pcs"));
    EXPECT_EQ(hammer.cost().toString(), QStringLiteral("10"));
}

TEST(StockReportTable, WarehousesAreJudgedByTheTotalLine)
{
    StockFigures cancelling;
    cancelling.warehouses = {{1, "A"}, {2, "B"}, {3, "C"}};
    // Values that cancel out: the total line's quantities still name A and B.
    cancelling.products = {product(5, "Plus", 0, 1, {5, 0, 1}), product(6, "Minus", 0, 1, {0, -5, -1})};
    const auto table = StockReportTable::build(cancelling, QDateTime());
    EXPECT_EQ(table->warehouseNames(), (QStringList{"A", "B"}));
    EXPECT_EQ(describe(*table).constLast(), QStringLiteral("total TOTAL:: 5/5@A -5/-5@B = 0/0"));
    EXPECT_EQ(table->columns().size(), 6);
    EXPECT_EQ(table->columns().at(4).identifier, QStringLiteral("stock_1"));

    // Groups alone: the heading and an empty TOTAL line, no warehouse.
    StockFigures groupsOnly;
    groupsOnly.warehouses = {{1, "A"}};
    groupsOnly.groups = {{1, "Tools", 0}};
    const auto empty = StockReportTable::build(groupsOnly, QDateTime());
    EXPECT_EQ(describe(*empty), (QStringList{"title : = 0/0", "total TOTAL:: = 0/0"}));
    EXPECT_EQ(empty->warehouseCount(), 0);

    // Nothing read at all: no line.
    EXPECT_TRUE(StockReportTable::build(StockFigures(), QDateTime())->reportRows().isEmpty());
}

TEST(StockReportTable, ParentLinksThatCloseACycleAreNotMade)
{
    StockFigures cyclic;
    cyclic.warehouses = {{1, "A"}};
    cyclic.groups = {{1, "Left", 2}, {2, "Right", 1}};
    cyclic.products = {product(5, "Bolt", 1, 2, {3})};
    const auto table = StockReportTable::build(cyclic, QDateTime());
    EXPECT_EQ(describe(*table),
              (QStringList{"title : 0/0@A = 0/0", "group Right: 3/6@A = 3/6", "......group Left: 3/6@A = 3/6",
                           "............product Bolt: 3/6@A = 3/6", "total TOTAL:: 3/6@A = 3/6"}));
}
