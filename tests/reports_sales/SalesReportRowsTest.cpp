#include "SalesFixture.h"

#include <Formatting.h>
#include <SalesReportRows.h>
#include <TestPrinting.h>

#include <QHash>
#include <QStringList>

namespace {

using Rows = std::vector<std::unique_ptr<PeriodSellReportRow>>;

QString kindText(SalesRowKind kind)
{
    switch (kind) {
    case SalesRowKind::ProductGroup:
        return QStringLiteral("PG");
    case SalesRowKind::Product:
        return QStringLiteral("P");
    case SalesRowKind::ContragentGroup:
        return QStringLiteral("CG");
    case SalesRowKind::Contragent:
        return QStringLiteral("C");
    case SalesRowKind::Manager:
        return QStringLiteral("M");
    case SalesRowKind::NoManager:
        return QStringLiteral("NM");
    case SalesRowKind::Total:
        return QStringLiteral("T");
    }
    return {};
}

// "P Hammer < C Acme | 10.00 2.50 32.00 33.00 1.00 0.0312": kind, name, the parent line found
// by kind and id ("-" for none), then a product line's quantity, packs, sums, profit, percent.
QStringList describe(const Rows &rows)
{
    QHash<QPair<SalesRowKind, qint64>, QString> names;
    for (const auto &row : rows)
        names.insert({row->kind(), row->id()}, kindText(row->kind()) + QLatin1Char(' ') + row->name());
    QStringList lines;
    for (const auto &row : rows) {
        QString line = kindText(row->kind()) + QLatin1Char(' ') + row->name() + QStringLiteral(" < ") +
                       names.value({row->parentKind(), row->parentID()}, QStringLiteral("-"));
        if (row->kind() == SalesRowKind::Product)
            line += QStringLiteral(" | %1 %2 %3 %4 %5 %6")
                        .arg(Formatting::amountText(row->amount()), Formatting::amountText(row->packs()),
                             Formatting::amountText(row->baseSum()), Formatting::amountText(row->priceSum()),
                             Formatting::amountText(row->profit()), QString::number(row->percent()));
        lines.append(line);
    }
    lines.sort();
    return lines;
}

QStringList sorted(QStringList lines)
{
    lines.sort();
    return lines;
}

} // namespace

// Every layout over the fixture: the catalog lines, and one product line per product and
// grouping key with its figures; drafts, purchases and sales on the period's bounds are not
// counted, and sales of both kinds add up.
TEST_F(SalesFixture, EveryLayoutGivesItsLinesAndFigures)
{
    struct Case
    {
        int layout;
        bool managersGrouped;
        QStringList expected;
    };
    const QString hammerAll = QStringLiteral("P Hammer < PG Hand tools | 12.00 3.00 42.00 48.00 6.00 0.1429");
    const QString hammerAcme = QStringLiteral(" | 10.00 2.50 32.00 33.00 1.00 0.0312");
    const QString hammerBranch = QStringLiteral(" | 2.00 0.50 10.00 15.00 5.00 0.5");
    const QString appleAcme = QStringLiteral(" | 3.00 0.30 8.00 6.00 -2.00 -0.25");
    const QString sawBeta = QStringLiteral(" | 1.00 0.00 0.00 5.00 5.00 1");
    const QString looseBeta = QStringLiteral(" | 1.00 0.00 4.00 5.00 1.00 0.25");
    const QStringList contragents = {QStringLiteral("C Acme < CG Retail"),
                                     QStringLiteral("C Acme Branch < C Acme"),
                                     QStringLiteral("C Beta < CG Wholesale")};
    const QList<Case> cases = {
        {SalesReportRequest::ByProducts,
         false,
         {QStringLiteral("PG Tools < -"), QStringLiteral("PG Hand tools < PG Tools"),
          QStringLiteral("PG Food < -"), hammerAll, QStringLiteral("P Saw < PG Hand tools") + sawBeta,
          QStringLiteral("P Apple < PG Food") + appleAcme, QStringLiteral("P Loose < -") + looseBeta}},
        {SalesReportRequest::ByCustomers, false,
         QStringList{
             QStringLiteral("CG Retail < -"), QStringLiteral("CG Wholesale < -"),
             QStringLiteral("P Hammer < C Acme") + hammerAcme, QStringLiteral("P Apple < C Acme") + appleAcme,
             QStringLiteral("P Hammer < C Acme Branch") + hammerBranch,
             QStringLiteral("P Saw < C Beta") + sawBeta, QStringLiteral("P Loose < C Beta") + looseBeta} +
             contragents},
        {SalesReportRequest::ByManagers,
         false,
         {QStringLiteral("M Ann < -"), QStringLiteral("M Bob < -"), QStringLiteral("NM No manager < -"),
          QStringLiteral("C Acme < M Ann"), QStringLiteral("C Acme Branch < C Acme"),
          QStringLiteral("C Beta < NM No manager"), QStringLiteral("P Hammer < C Acme") + hammerAcme,
          QStringLiteral("P Apple < C Acme") + appleAcme,
          QStringLiteral("P Hammer < C Acme Branch") + hammerBranch,
          QStringLiteral("P Saw < C Beta") + sawBeta, QStringLiteral("P Loose < C Beta") + looseBeta}},
        {SalesReportRequest::ByManagers,
         true,
         {QStringLiteral("M Ann < -"), QStringLiteral("M Bob < -"), QStringLiteral("NM No manager < -"),
          QStringLiteral("P Hammer < M Ann | 12.00 3.00 42.00 48.00 6.00 0.1429"),
          QStringLiteral("P Apple < M Ann") + appleAcme, QStringLiteral("P Saw < NM No manager") + sawBeta,
          QStringLiteral("P Loose < NM No manager") + looseBeta}},
        {7, false, {}},
    };
    for (const Case &c : cases) {
        SalesReportRequest request = may(c.layout);
        request.managersGrouped = c.managersGrouped;
        EXPECT_EQ(describe(SalesReportRows::prepareReportData(connector, request)), sorted(c.expected))
            << "layout " << c.layout << (c.managersGrouped ? " grouped" : "");
    }
}

// Each filter restricts its own layout; the products filter restricts every layout.
TEST_F(SalesFixture, FiltersRestrictTheirLayout)
{
    SalesReportRequest products = may(SalesReportRequest::ByProducts);
    products.productTypeIDs = {food};
    products.productIDs = {apple, loose};
    products.contragentIDs = {beta};
    EXPECT_EQ(describe(SalesReportRows::prepareReportData(connector, products)),
              sorted({QStringLiteral("PG Food < -"),
                      QStringLiteral("P Apple < PG Food | 3.00 0.30 8.00 6.00 -2.00 -0.25"),
                      QStringLiteral("P Loose < - | 1.00 0.00 4.00 5.00 1.00 0.25")}));

    SalesReportRequest customers = may(SalesReportRequest::ByCustomers);
    customers.contragentTypeIDs = {wholesale};
    customers.contragentIDs = {acmeBranch, beta};
    customers.productIDs = {hammer, saw};
    customers.selectedManagers = {bob};
    EXPECT_EQ(describe(SalesReportRows::prepareReportData(connector, customers)),
              sorted({QStringLiteral("CG Wholesale < -"), QStringLiteral("C Acme Branch < -"),
                      QStringLiteral("C Beta < CG Wholesale"),
                      QStringLiteral("P Hammer < C Acme Branch | 2.00 0.50 10.00 15.00 5.00 0.5"),
                      QStringLiteral("P Saw < C Beta | 1.00 0.00 0.00 5.00 5.00 1")}));

    // The employee filter keeps "No manager"; counterparty filters do not apply here.
    SalesReportRequest managers = may(SalesReportRequest::ByManagers);
    managers.selectedManagers = {bob};
    managers.contragentIDs = {acme};
    managers.managersGrouped = true;
    EXPECT_EQ(describe(SalesReportRows::prepareReportData(connector, managers)),
              sorted({QStringLiteral("M Bob < -"), QStringLiteral("NM No manager < -"),
                      QStringLiteral("P Saw < NM No manager | 1.00 0.00 0.00 5.00 5.00 1"),
                      QStringLiteral("P Loose < NM No manager | 1.00 0.00 4.00 5.00 1.00 0.25")}));
}
