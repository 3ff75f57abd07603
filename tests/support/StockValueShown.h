#pragma once

#include <BalanceComputation.h>
#include <StockOnDate.h>

#include <Connector.h>

#include <QDateTime>
#include <QStringList>

// What the stock report and the balance show of one product's stock: the report's cost and each
// warehouse's quantity and value at the instant, every line of the balance and the header's
// figure. Read just before and just after another program deletes the product's record, the two
// must be the same (the product's name aside, which the report gives by its number then). For a
// binary that links the stock report's and the balance's layers.
namespace StockValueShown {

inline QStringList of(Connector &connector, qint64 productID, const QDateTime &instant)
{
    QStringList shown;
    const StockFigures figures = StockOnDate(connector).prepareReportData(instant, {});
    for (const StockFigures::Product &product : figures.products) {
        if (product.id != productID)
            continue;
        shown.append(QStringLiteral("report: cost %1").arg(product.cost.toString()));
        for (qsizetype i = 0; i < figures.warehouses.size(); ++i) {
            shown.append(QStringLiteral("report: warehouse #%1 %2 / %3")
                             .arg(figures.warehouses.at(i).id)
                             .arg(product.amounts.value(i).toString(), product.sums.value(i).toString()));
        }
    }
    const std::optional<BalanceSheet> sheet = BalanceComputation::compute(connector);
    if (!sheet)
        return shown << QStringLiteral("balance: not read");
    for (const BalanceRow *row : sheet->rows()) {
        shown.append(QStringLiteral("balance: %1|%2|%3")
                         .arg(row->plainName(), row->innerDebet().toString(), row->innerCredit().toString()));
    }
    const std::optional<Decimal> figure = BalanceComputation::figure(connector);
    shown.append(QStringLiteral("header: ") + (figure ? figure->toString() : QStringLiteral("not read")));
    return shown;
}

} // namespace StockValueShown
