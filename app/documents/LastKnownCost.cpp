#include "LastKnownCost.h"

#include "BaseCostStep.h"

#include <Connector.h>
#include <DecimalHandler.h>
#include <DocType.h>
#include <KeptProductCost.h>
#include <ReadSnapshot.h>
#include <SqlInList.h>

namespace {

Decimal money(double value)
{
    return Decimal::fromDouble(value).rounded(DecimalHandler::money());
}

// The last confirmed row of each product (latest date, then document, then row), with what a
// purchase's cost needs: the shipment and the price sum it is shared over, the product's amount in
// that document and the stock held now (nothing moved it since).
QString lastRows(const QList<qint64> &ids, QVariantList &params)
{
    return QStringLiteral(
               "SELECT r.product_id, d.doc_type_id, r.base_cost, r.amount, r.price_cost_sum, "
               "r.include_shipment, d.shipment, "
               "(SELECT SUM(i.price_cost_sum) FROM product_doc_row i WHERE i.doc_id=d.id AND "
               "i.include_shipment=1), "
               "(SELECT SUM(i.amount) FROM product_doc_row i WHERE i.doc_id=d.id AND "
               "i.product_id=r.product_id), "
               "(SELECT SUM(s.amount+s.amount_reserved) FROM stock_row s WHERE s.product_id=r.product_id) "
               "FROM (SELECT l.id AS row_id, ROW_NUMBER() OVER (PARTITION BY l.product_id ORDER BY "
               "ld.date DESC, ld.id DESC, l.id DESC) AS place FROM product_doc_row l JOIN product_doc ld "
               "ON ld.id=l.doc_id WHERE ld.is_confirmed=1 AND l.product_id%1) last "
               "JOIN product_doc_row r ON r.id=last.row_id JOIN product_doc d ON d.id=r.doc_id "
               "WHERE last.place=1")
        .arg(SqlInList::bind(ids, params));
}

// The row's price sum with its share of the document's shipment, as posting adds it.
Decimal paidWithShipment(const SqlRow &row)
{
    const Decimal paid = money(row.real(4));
    const Decimal factor = BaseCostStep::shareOf(money(row.real(6)), money(row.real(7)));
    return row.integer(5) == 0 || factor.isZero() ? paid : BaseCostStep::withShipment(paid, factor);
}

// What a purchase or a return left the cost at: the average of the stock held before it, at the
// cost the row carries, and of what it brought.
Decimal afterPurchase(const SqlRow &row)
{
    const Decimal before = money(row.real(2));
    // Held before the document: held now less what the document brought.
    const Decimal held = (money(row.real(9)) - money(row.real(8))).rounded(DecimalHandler::money());
    const Decimal heldValue = (held * before).rounded(DecimalHandler::money());
    return BaseCostStep::average(heldValue, held, paidWithShipment(row), money(row.real(3))).value_or(before);
}

} // namespace

QHash<qint64, Decimal> LastKnownCost::of(Connector &connector, const QList<qint64> &productIDs)
{
    QHash<qint64, Decimal> costs;
    if (productIDs.isEmpty())
        return costs;
    const ReadSnapshot snapshot(connector);
    const QHash<qint64, double> kept = KeptProductCost::of(connector, productIDs);
    QList<qint64> rebuilt;
    for (const qint64 id : productIDs) {
        if (const auto found = kept.constFind(id); found != kept.constEnd())
            costs.insert(id, Decimal::fromDouble(*found));
        else
            rebuilt.append(id);
    }
    if (!rebuilt.isEmpty()) {
        QVariantList params;
        connector.selectRows(lastRows(rebuilt, params), params, [&costs](const SqlRow &row) {
            const bool purchase = DocType::isOneOf(row.integer(1), {DocType::BuyProduct, DocType::Return});
            costs.insert(row.integer(0), purchase ? afterPurchase(row) : money(row.real(2)));
        });
    }
    return snapshot.readFailed() ? QHash<qint64, Decimal>() : costs;
}
