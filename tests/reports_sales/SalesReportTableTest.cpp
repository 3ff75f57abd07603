#include "SalesFixture.h"

#include <Contragent.h>
#include <ReportPeriod.h>
#include <ReportTable.h>
#include <SalesFigures.h>
#include <SalesReportTable.h>
#include <TestPrinting.h>

#define HEADER "Name | Unit | Pcs | Packs | Base Total | Price Total | Profit | %\n"

namespace {

QString dump(Connector &connector, const SalesReportRequest &request)
{
    return SalesReportTable::build(connector, request)->dump();
}

} // namespace

// Every layout over the fixture, as shown: lines hung under their parents by kind and id (the
// fixture's counterparty group and counterparty ids meet, yet Acme Branch hangs under Acme),
// every level below the top in name order, each group summing the products below it, the
// total last; drafts, purchases and sales just before the period or at its end are not counted, sales of
// both kinds add up, and Bob, who sold nothing, is not shown.
TEST_F(SalesFixture, EveryLayoutShowsItsLinesAndFigures)
{
    struct Case
    {
        int layout;
        bool managersGrouped;
        QString expected;
    };
    const QList<Case> cases = {
        {SalesReportRequest::ByProducts, false,
         QStringLiteral("Name | Unit | Pcs | Packs | Base Total | Price Total | Profit | %\n"
                        "+ Tools |  | 13.00 | 3.00 | 42.00 | 53.00 | 11.00 | 26.19%\n"
                        "  + Hand tools |  | 13.00 | 3.00 | 42.00 | 53.00 | 11.00 | 26.19%\n"
                        "    Hammer | pcs | 12.00 | 3.00 | 42.00 | 48.00 | 6.00 | 14.29%\n"
                        "    Saw |  | 1.00 |  | 0.00 | 5.00 | 5.00 | 100.00%\n"
                        "+ Food |  | 3.00 | 0.30 | 8.00 | 6.00 | -2.00 | -25.00%\n"
                        "  Apple | kg | 3.00 | 0.30 | 8.00 | 6.00 | -2.00 | -25.00%\n"
                        "Loose | pcs | 1.00 |  | 4.00 | 5.00 | 1.00 | 25.00%\n"
                        "= TOTAL |  | 17.00 | 3.30 | 54.00 | 64.00 | 10.00 | 18.52%\n")},
        {SalesReportRequest::ByCustomers, false,
         QStringLiteral("Name | Unit | Pcs | Packs | Base Total | Price Total | Profit | %\n"
                        "+ Retail |  | 15.00 | 3.30 | 50.00 | 54.00 | 4.00 | 8.00%\n"
                        "  + Acme |  | 15.00 | 3.30 | 50.00 | 54.00 | 4.00 | 8.00%\n"
                        "    + Acme Branch |  | 2.00 | 0.50 | 10.00 | 15.00 | 5.00 | 50.00%\n"
                        "      Hammer | pcs | 2.00 | 0.50 | 10.00 | 15.00 | 5.00 | 50.00%\n"
                        "    Apple | kg | 3.00 | 0.30 | 8.00 | 6.00 | -2.00 | -25.00%\n"
                        "    Hammer | pcs | 10.00 | 2.50 | 32.00 | 33.00 | 1.00 | 3.12%\n"
                        "+ Wholesale |  | 2.00 |  | 4.00 | 10.00 | 6.00 | 150.00%\n"
                        "  + Beta |  | 2.00 |  | 4.00 | 10.00 | 6.00 | 150.00%\n"
                        "    Loose | pcs | 1.00 |  | 4.00 | 5.00 | 1.00 | 25.00%\n"
                        "    Saw |  | 1.00 |  | 0.00 | 5.00 | 5.00 | 100.00%\n"
                        "= TOTAL |  | 17.00 | 3.30 | 54.00 | 64.00 | 10.00 | 18.52%\n")},
        {SalesReportRequest::ByManagers, false,
         QStringLiteral("Name | Unit | Pcs | Packs | Base Total | Price Total | Profit | %\n"
                        "+ Ann |  | 15.00 | 3.30 | 50.00 | 54.00 | 4.00 | 8.00%\n"
                        "  + Acme |  | 15.00 | 3.30 | 50.00 | 54.00 | 4.00 | 8.00%\n"
                        "    + Acme Branch |  | 2.00 | 0.50 | 10.00 | 15.00 | 5.00 | 50.00%\n"
                        "      Hammer | pcs | 2.00 | 0.50 | 10.00 | 15.00 | 5.00 | 50.00%\n"
                        "    Apple | kg | 3.00 | 0.30 | 8.00 | 6.00 | -2.00 | -25.00%\n"
                        "    Hammer | pcs | 10.00 | 2.50 | 32.00 | 33.00 | 1.00 | 3.12%\n"
                        "+ No manager |  | 2.00 |  | 4.00 | 10.00 | 6.00 | 150.00%\n"
                        "  + Beta |  | 2.00 |  | 4.00 | 10.00 | 6.00 | 150.00%\n"
                        "    Loose | pcs | 1.00 |  | 4.00 | 5.00 | 1.00 | 25.00%\n"
                        "    Saw |  | 1.00 |  | 0.00 | 5.00 | 5.00 | 100.00%\n"
                        "= TOTAL |  | 17.00 | 3.30 | 54.00 | 64.00 | 10.00 | 18.52%\n")},
        {SalesReportRequest::ByManagers, true,
         QStringLiteral("Name | Unit | Pcs | Packs | Base Total | Price Total | Profit | %\n"
                        "+ Ann |  | 15.00 | 3.30 | 50.00 | 54.00 | 4.00 | 8.00%\n"
                        "  Apple | kg | 3.00 | 0.30 | 8.00 | 6.00 | -2.00 | -25.00%\n"
                        "  Hammer | pcs | 12.00 | 3.00 | 42.00 | 48.00 | 6.00 | 14.29%\n"
                        "+ No manager |  | 2.00 |  | 4.00 | 10.00 | 6.00 | 150.00%\n"
                        "  Loose | pcs | 1.00 |  | 4.00 | 5.00 | 1.00 | 25.00%\n"
                        "  Saw |  | 1.00 |  | 0.00 | 5.00 | 5.00 | 100.00%\n"
                        "= TOTAL |  | 17.00 | 3.30 | 54.00 | 64.00 | 10.00 | 18.52%\n")},
        {7, false, QStringLiteral("Name | Unit | Pcs | Packs | Base Total | Price Total | Profit | %\n")},
    };
    for (const Case &c : cases) {
        SalesReportRequest request = may(c.layout);
        request.managersGrouped = c.managersGrouped;
        EXPECT_EQ(dump(connector, request), c.expected)
            << "layout " << c.layout << (c.managersGrouped ? " grouped" : "");
    }
}

// A product sold, then deleted by another program, keeps its line in every layout, named by its
// number, its figures counted.
TEST_F(SalesFixture, ASoldProductDeletedSinceIsNamedByItsNumber)
{
    ASSERT_TRUE(connector.execService(QStringLiteral("DELETE FROM product WHERE id=%1").arg(loose)));
    const QString gone =
        QStringLiteral("deleted product #%1 |  | 1.00 |  | 4.00 | 5.00 | 1.00 | 25.00%\n").arg(loose);
    for (const int layout :
         {SalesReportRequest::ByProducts, SalesReportRequest::ByCustomers, SalesReportRequest::ByManagers}) {
        const QString shown = dump(connector, may(layout));
        EXPECT_TRUE(shown.contains(gone)) << "layout " << layout << "\n" << shown.toStdString();
        EXPECT_TRUE(shown.endsWith("= TOTAL |  | 17.00 | 3.30 | 54.00 | 64.00 | 10.00 | 18.52%\n"))
            << "layout " << layout;
    }
}

// Each filter restricts its own layout, the products filter every layout: a product group
// left out leaves its products at the top; a counterparty whose parent counterparty is left out
// stands at the top; the employee filter keeps "No manager"; the counterparty filters do not
// restrict the layout by managers. Sub-counterparties naming each other as parents lose
// nothing: the link that would close the cycle is not made.
TEST_F(SalesFixture, FiltersRestrictTheirLayout)
{
    SalesReportRequest products = may(SalesReportRequest::ByProducts);
    products.productTypeIDs = {food};
    products.productIDs = {apple, saw};
    products.contragentIDs = {beta};
    SalesReportRequest customers = may(SalesReportRequest::ByCustomers);
    customers.contragentTypeIDs = {wholesale};
    customers.contragentIDs = {acmeBranch, beta};
    customers.productIDs = {hammer, saw};
    customers.selectedManagers = {bob};
    SalesReportRequest managers = may(SalesReportRequest::ByManagers);
    managers.selectedManagers = {bob};
    managers.contragentIDs = {acme};
    managers.managersGrouped = true;
    EXPECT_EQ(dump(connector, products),
              QStringLiteral(HEADER "+ Food |  | 3.00 | 0.30 | 8.00 | 6.00 | -2.00 | -25.00%\n"
                                    "  Apple | kg | 3.00 | 0.30 | 8.00 | 6.00 | -2.00 | -25.00%\n"
                                    "Saw |  | 1.00 |  | 0.00 | 5.00 | 5.00 | 100.00%\n"
                                    "= TOTAL |  | 4.00 | 0.30 | 8.00 | 11.00 | 3.00 | 37.50%\n"));
    EXPECT_EQ(dump(connector, customers),
              QStringLiteral(HEADER "+ Wholesale |  | 1.00 |  | 0.00 | 5.00 | 5.00 | 100.00%\n"
                                    "  + Beta |  | 1.00 |  | 0.00 | 5.00 | 5.00 | 100.00%\n"
                                    "    Saw |  | 1.00 |  | 0.00 | 5.00 | 5.00 | 100.00%\n"
                                    "+ Acme Branch |  | 2.00 | 0.50 | 10.00 | 15.00 | 5.00 | 50.00%\n"
                                    "  Hammer | pcs | 2.00 | 0.50 | 10.00 | 15.00 | 5.00 | 50.00%\n"
                                    "= TOTAL |  | 3.00 | 0.50 | 10.00 | 20.00 | 10.00 | 100.00%\n"));
    EXPECT_EQ(dump(connector, managers),
              QStringLiteral(HEADER "+ No manager |  | 2.00 |  | 4.00 | 10.00 | 6.00 | 150.00%\n"
                                    "  Loose | pcs | 1.00 |  | 4.00 | 5.00 | 1.00 | 25.00%\n"
                                    "  Saw |  | 1.00 |  | 0.00 | 5.00 | 5.00 | 100.00%\n"
                                    "= TOTAL |  | 2.00 |  | 4.00 | 10.00 | 6.00 | 150.00%\n"));

    auto acmeRecord = connector.get<Contragent>(acme);
    acmeRecord->setParentContragentID(acmeBranch);
    ASSERT_EQ(connector.update(*acmeRecord), 1);
    const QString cycle = dump(connector, may(SalesReportRequest::ByCustomers));
    EXPECT_TRUE(
        cycle.contains(QLatin1String("\n+ Acme Branch |  | 15.00 | 3.30 | 50.00 | 54.00 | 4.00 | 8.00%\n"
                                     "  + Acme |  | 13.00 | 2.80 | 40.00 | 39.00 | -1.00 | -2.50%\n")))
        << cycle.toStdString();
    EXPECT_TRUE(
        cycle.endsWith(QLatin1String("= TOTAL |  | 17.00 | 3.30 | 54.00 | 64.00 | 10.00 | 18.52%\n")));
}

// A sale typed "12:00 AM" on the 1st is in that month only: the months of a quarter add up to the
// quarter, since a period runs from From's moment, included, to To's, not included.
TEST_F(SalesFixture, TheMonthsOfAQuarterAddUpToTheQuarter)
{
    sale(DocType::SellProduct, beta, at(2026, 7, 1, 0), {{saw, 10000, 1, 1}});
    const auto sawSold = [this](const QDateTime &from, const QDateTime &to) {
        const ReportPeriod period(from, to);
        SalesReportRequest request;
        request.from = period.firstSecond();
        request.to = period.endSecond();
        double amount = 0;
        for (const auto &line : SalesFigures::productRows(connector, request))
            amount += line->id() == saw ? line->amount().toDouble() : 0;
        return amount;
    };
    const struct
    {
        QDateTime from;
        QDateTime to;
        double saws;
    } periods[] = {
        {at(2026, 4, 1, 0), at(2026, 5, 1, 0), 1000},  {at(2026, 5, 1, 0), at(2026, 6, 1, 0), 1},
        {at(2026, 6, 1, 0), at(2026, 7, 1, 0), 1000},  {at(2026, 4, 1, 0), at(2026, 7, 1, 0), 2001},
        {at(2026, 7, 1, 0), at(2026, 8, 1, 0), 10000},
    };
    for (const auto &c : periods)
        EXPECT_EQ(sawSold(c.from, c.to), c.saws) << c.from.toString().toStdString();
}
