#include <Decimal.h>
#include <Params.h>
#include <ReportPeriod.h>
#include <ReportTable.h>

#include <QTimeZone>

#include <utility>

#include <gtest/gtest.h>

namespace {
using Kind = ReportRow::Kind;

ReportRow &item(ReportRowTree &tree, qint64 id, const QString &name, const char *sum)
{
    ReportRow &row = tree.add(Kind::Item, id, QStringLiteral("Product"));
    row.setValue(QStringLiteral("name"), name);
    row.setFigure(QStringLiteral("sum"), Decimal::fromString(QString::fromLatin1(sum)));
    return row;
}

ReportRow &group(ReportRowTree &tree, qint64 id, const QString &name)
{
    ReportRow &row = tree.add(Kind::Group, id, QStringLiteral("ProductGroup"));
    row.setValue(QStringLiteral("name"), name);
    return row;
}

ReportTable tableOf(ReportRowTree tree)
{
    ReportTable table({ReportColumn::plain(QStringLiteral("name"), QStringLiteral("Name")),
                       ReportColumn::amount(QStringLiteral("sum"), QStringLiteral("Sum"))});
    table.rows() = std::move(tree);
    return table;
}
} // namespace

// Parents are found by kind, table and id: a product and a group with the same id are
// different rows, and a row whose parent key names nothing stays at the top.
TEST(ReportRowTree, LinksParentsByKindTableAndId)
{
    ReportRowTree tree;
    item(tree, 7, QStringLiteral("Nails 7"), "1").setParentGroup(7, QStringLiteral("ProductGroup"));
    group(tree, 7, QStringLiteral("Hardware"));
    item(tree, 8, QStringLiteral("Orphan"), "2").setParentGroup(99, QStringLiteral("ProductGroup"));
    item(tree, 9, QStringLiteral("Wrong table"), "3").setParentGroup(7, QStringLiteral("Stock"));
    tree.link();
    ReportTable table = tableOf(std::move(tree));
    EXPECT_EQ(table.dump(), QStringLiteral("Name | Sum\n"
                                           "+ Hardware | \n"
                                           "  Nails 7 | 1.00\n"
                                           "Orphan | 2.00\n"
                                           "Wrong table | 3.00\n"));
}

// A link that would close a cycle is not made: the row that closes it stays at the top, and
// nothing is lost or shown twice; summing up over the tree ends.
TEST(ReportRowTree, RefusesTheLinkThatClosesACycle)
{
    ReportRowTree tree;
    group(tree, 1, QStringLiteral("A")).setParentGroup(2, QStringLiteral("ProductGroup"));
    group(tree, 2, QStringLiteral("B")).setParentGroup(1, QStringLiteral("ProductGroup"));
    group(tree, 3, QStringLiteral("Self")).setParentGroup(3, QStringLiteral("ProductGroup"));
    item(tree, 4, QStringLiteral("In A"), "5").setParentGroup(1, QStringLiteral("ProductGroup"));
    item(tree, 5, QStringLiteral("In Self"), "1").setParentGroup(3, QStringLiteral("ProductGroup"));
    tree.link();
    tree.sumUp({QStringLiteral("sum")});
    EXPECT_EQ(tableOf(std::move(tree)).dump(), QStringLiteral("Name | Sum\n"
                                                              "+ B | 5.00\n"
                                                              "  + A | 5.00\n"
                                                              "    In A | 5.00\n"
                                                              "+ Self | 1.00\n"
                                                              "  In Self | 1.00\n"));
}

// Figures add up the tree exactly (no double on the way), a group that nets to zero keeps its
// non-zero members in view, a group whose members are all zero goes, and the total row sums
// the top level.
TEST(ReportRowTree, SumsUpTheTreeAndHidesOnlyZeroBranches)
{
    ReportRowTree tree;
    group(tree, 1, QStringLiteral("Nets to zero"));
    item(tree, 10, QStringLiteral("Plus"), "12345678901234567.25")
        .setParentGroup(1, QStringLiteral("ProductGroup"));
    item(tree, 11, QStringLiteral("Minus"), "-12345678901234567.25")
        .setParentGroup(1, QStringLiteral("ProductGroup"));
    group(tree, 2, QStringLiteral("All zero"));
    item(tree, 20, QStringLiteral("Zero"), "0").setParentGroup(2, QStringLiteral("ProductGroup"));
    group(tree, 3, QStringLiteral("Deep"));
    group(tree, 4, QStringLiteral("Inner")).setParentGroup(3, QStringLiteral("ProductGroup"));
    item(tree, 40, QStringLiteral("Leaf"), "0.10").setParentGroup(4, QStringLiteral("ProductGroup"));
    item(tree, 41, QStringLiteral("Leaf 2"), "0.20").setParentGroup(4, QStringLiteral("ProductGroup"));
    ReportRow &total = tree.add(Kind::Total);
    total.setValue(QStringLiteral("name"), QStringLiteral("TOTAL"));
    tree.link();
    tree.sumUp({QStringLiteral("sum")});
    tree.sumInto(total, {QStringLiteral("sum")});
    EXPECT_EQ(total.figure(QStringLiteral("sum")), Decimal::fromString(QStringLiteral("0.3")));
    const ReportTable table = tableOf(std::move(tree));
    EXPECT_EQ(table.dump(), QStringLiteral("Name | Sum\n"
                                           "+ Nets to zero | 0.00\n"
                                           "  Plus | 12 345 678 901 234 567.25\n"
                                           "  Minus | -12 345 678 901 234 567.25\n"
                                           "+ Deep | 0.30\n"
                                           "  + Inner | 0.30\n"
                                           "    Leaf | 0.10\n"
                                           "    Leaf 2 | 0.20\n"
                                           "= TOTAL | 0.30\n"));
    EXPECT_EQ(table.exportRows().size(), 8);
    EXPECT_FALSE(table.isEmpty());
}

// A journal lists every row, zero or not; titles and totals alone make an empty report.
TEST(ReportRowTree, ZeroRowsShowWhenTheReportListsEverything)
{
    ReportRowTree tree;
    item(tree, 1, QStringLiteral("Zero sum"), "0");
    tree.add(Kind::Title).setValue(QStringLiteral("name"), QStringLiteral("START PERIOD:"));
    tree.link();
    EXPECT_TRUE(tableOf(std::move(tree)).isEmpty());

    ReportRowTree listing;
    item(listing, 1, QStringLiteral("Zero sum"), "0");
    listing.setHidesZeroRows(false);
    listing.link();
    EXPECT_EQ(listing.shownDepthFirst().size(), 1);
}

// Every level is ordered (stably), the top level's title and total rows keep their places;
// a row the filter refuses is not shown, and the report is judged without it.
TEST(ReportRowTree, SortsEveryLevelAndFiltersRows)
{
    ReportRowTree tree;
    tree.add(Kind::Title).setValue(QStringLiteral("name"), QStringLiteral("START"));
    group(tree, 1, QStringLiteral("b"));
    item(tree, 10, QStringLiteral("y"), "1").setParentGroup(1, QStringLiteral("ProductGroup"));
    item(tree, 11, QStringLiteral("x"), "2").setParentGroup(1, QStringLiteral("ProductGroup"));
    item(tree, 12, QStringLiteral("x"), "3").setParentGroup(1, QStringLiteral("ProductGroup"));
    item(tree, 2, QStringLiteral("a"), "4");
    tree.add(Kind::Total).setValue(QStringLiteral("name"), QStringLiteral("TOTAL"));
    tree.link();
    tree.sortLevels([](const ReportRow &a, const ReportRow &b) { return a.name() < b.name(); });
    tree.setRowFilter([](const ReportRow &row) { return row.name() != QLatin1String("y"); });
    ReportTable table = tableOf(std::move(tree));
    EXPECT_EQ(table.dump(), QStringLiteral("Name | Sum\n"
                                           "# START | \n"
                                           "a | 4.00\n"
                                           "+ b | \n"
                                           "  x | 2.00\n"
                                           "  x | 3.00\n"
                                           "= TOTAL | \n"));
    table.rows().setRowFilter([](const ReportRow &row) { return row.kind() != Kind::Item; });
    EXPECT_TRUE(table.isEmpty());
}

TEST(ReportColumn, WritesEachFormat)
{
    struct Case
    {
        ReportColumn::Format format;
        QVariant value;
        QString text;
    };
    const QDateTime date(QDate(2016, 3, 10), QTime(15, 30), QTimeZone::utc());
    for (const Case &c :
         {Case{ReportColumn::Format::Amount, QVariant::fromValue(Decimal::fromString("-1234.565")),
               QStringLiteral("-1 234.56")},
          // Rounded from the decimal itself: through a double it would read 9 999 999 999 999.99.
          Case{ReportColumn::Format::Amount, QVariant::fromValue(Decimal::fromString("9999999999999.995")),
               QStringLiteral("10 000 000 000 000.00")},
          // Money is never formatted from a double: one that reaches an amount column stands as it is.
          Case{ReportColumn::Format::Amount, QVariant(0.1 + 0.2), QStringLiteral("0.30000000000000004")},
          Case{ReportColumn::Format::Amount, QVariant(QString()), QString()},
          Case{ReportColumn::Format::Percent, QVariant(0.125), QStringLiteral("12.50%")},
          Case{ReportColumn::Format::YesNo, QVariant(true), QStringLiteral("yes")},
          Case{ReportColumn::Format::Text, QVariant(QStringLiteral("a")), QStringLiteral("a")},
          Case{ReportColumn::Format::Date, QVariant(QDateTime()), QString()}})
        EXPECT_EQ(ReportColumn::formatted(c.value, c.format), c.text) << c.text.toStdString();
    EXPECT_FALSE(ReportColumn::formatted(QVariant(date), ReportColumn::Format::Date).isEmpty());
}

// A period holds From's moment and not To's (a day of 23 hours holds 23 hours); its ends bind as
// the first whole second at or after them; a period whose end does not lie after its start is
// reversed, and "current" follows the parameters.
TEST(ReportPeriod, BoundsReversalAndCurrentPeriod)
{
    const QTimeZone berlin("Europe/Berlin");
    const auto at = [&berlin](int month, int day, int hour = 0) {
        return QDateTime(QDate(2016, month, day), QTime(hour, 0), berlin);
    };
    FixedPeriodClock clock(at(5, 15, 10), berlin);
    const ReportPeriod springForward(at(3, 26), at(3, 28), clock);
    EXPECT_EQ(springForward.endSecond() - springForward.firstSecond(), 47 * 3600);
    EXPECT_EQ(springForward.bounds(),
              (QVariantList{at(3, 26).toSecsSinceEpoch(), at(3, 28).toSecsSinceEpoch()}));
    for (const auto &[moment, held] : {std::pair{at(3, 26), true}, std::pair{at(3, 28).addSecs(-1), true},
                                       std::pair{at(3, 28), false}, std::pair{at(3, 26).addSecs(-1), false}})
        EXPECT_EQ(springForward.holds(moment.toSecsSinceEpoch()), held) << moment.toString().toStdString();
    const ReportPeriod fractions(at(5, 15).addMSecs(250), at(5, 16).addMSecs(-750), clock);
    EXPECT_EQ(fractions.firstSecond(), at(5, 15).toSecsSinceEpoch() + 1);
    EXPECT_EQ(fractions.endSecond(), at(5, 16).toSecsSinceEpoch());
    EXPECT_EQ(ReportPeriod::dateCondition(QStringLiteral("d.date")),
              QStringLiteral("d.date>=? AND d.date<?"));
    EXPECT_TRUE(ReportPeriod(at(5, 15), at(5, 15), clock).isReversed());
    EXPECT_TRUE(ReportPeriod(at(5, 16), at(5, 15), clock).isReversed());
    EXPECT_FALSE(ReportPeriod(at(5, 15), at(5, 15).addSecs(1), clock).isReversed());
    // Ends within one second are judged by their fractions.
    EXPECT_FALSE(ReportPeriod(at(5, 15).addMSecs(250), at(5, 15).addMSecs(750), clock).isReversed());
    EXPECT_TRUE(ReportPeriod(at(5, 15).addMSecs(750), at(5, 15).addMSecs(250), clock).isReversed());

    EXPECT_EQ(ReportPeriod::today(clock), ReportPeriod(at(5, 15), at(5, 16)));
    EXPECT_EQ(ReportPeriod::currentMonth(clock), ReportPeriod(at(5, 1), at(5, 16)));
    Params params;
    params.setReportPeriod(2);
    EXPECT_EQ(ReportPeriod::current(params, clock), ReportPeriod(at(4, 1), at(5, 16)));
}
