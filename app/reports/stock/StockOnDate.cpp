#include "StockOnDate.h"

#include <Connector.h>
#include <DecimalHandler.h>
#include <LastKnownCost.h>
#include <NameOrder.h>
#include <ProductDocument.h>
#include <ProductDocumentRow.h>
#include <ReportPeriod.h>
#include <SqlInList.h>
#include <StockMovements.h>

#include <QSet>

#include <limits>
#include <optional>

namespace {

// Every id is taken when the filter lists none.
bool takes(const QSet<qint64> &chosen, qint64 id)
{
    return chosen.isEmpty() || chosen.contains(id);
}

QSet<qint64> setOf(const QList<qint64> &ids)
{
    return QSet<qint64>(ids.cbegin(), ids.cend());
}

// Quantities and costs are kept to the cent: rounding a double read or sum back to the cent
// drops the binary fractions that summing doubles leaves.
Decimal quantity(double value)
{
    return Decimal::fromDouble(value).rounded(DecimalHandler::money());
}

} // namespace

StockOnDate::StockOnDate(Connector &connector) : m_connector(connector) {}

StockFigures StockOnDate::prepareReportData(const QDateTime &instant, const Filters &filters) const
{
    StockFigures figures;
    QSet<qint64> storedWarehouses;
    QSet<qint64> storedProducts;
    figures.warehouses = readWarehouses(filters.selectedStocks, storedWarehouses);
    figures.groups = readGroups(filters.productTypeIDs);
    // What was dated before the instant, as a period ending there counts it.
    const QHash<Key, Decimal> held = quantities(ReportPeriod::onDate(instant).endSecond());
    QList<StockFigures::Product> products = readProducts(filters.productIDs, storedProducts);
    addDeleted(held, filters, storedWarehouses, storedProducts, figures.warehouses, products);
    figures.products.reserve(products.size());
    for (StockFigures::Product &product : products) {
        bool positive = false;
        product.amounts.reserve(figures.warehouses.size());
        product.sums.reserve(figures.warehouses.size());
        for (const StockFigures::Warehouse &warehouse : std::as_const(figures.warehouses)) {
            const Decimal amount = held.value({warehouse.id, product.id});
            positive = positive || amount > Decimal::zero();
            product.amounts.append(amount);
            // Most products lie on few of the warehouses: nothing held is worth nothing.
            product.sums.append(amount.isZero() ? Decimal()
                                                : (amount * product.cost).rounded(DecimalHandler::money()));
        }
        if (positive)
            figures.products.append(std::move(product));
    }
    return figures;
}

QHash<StockOnDate::Key, Decimal> StockOnDate::quantities(qint64 instant) const
{
    QHash<Key, Decimal> held;
    std::optional<qint64> snapshot;
    m_connector.selectRows(QStringLiteral("SELECT MAX(date) FROM stock_history WHERE date<=?"), {instant},
                           [&snapshot](const SqlRow &row) {
                               if (!row.isNull(0))
                                   snapshot = row.integer(0);
                           });
    const qint64 from = snapshot.value_or(std::numeric_limits<qint64>::min());
    if (snapshot) {
        // The reserved quantity is held on the warehouse too.
        m_connector.selectRows(
            QStringLiteral(
                "SELECT stock_id, product_id, amount, amount_reserved FROM stock_history WHERE date=?"),
            {from}, [&held](const SqlRow &row) {
                held[{row.integer(0), row.integer(1)}] += quantity(row.real(2)) + quantity(row.real(3));
            });
    }
    // A document dated at the snapshot's instant was posted after the closing that wrote it.
    addMovements(held, QStringLiteral("stock_to_id"), StockMovements::receiptKinds(), from, instant, false);
    addMovements(held, QStringLiteral("stock_from_id"), StockMovements::issueKinds(), from, instant, true);
    return held;
}

void StockOnDate::addMovements(QHash<Key, Decimal> &quantities, const QString &warehouseColumn,
                               const QVariantList &kinds, qint64 from, qint64 to, bool issued) const
{
    QVariantList params{from, to};
    const QString text = QStringLiteral("SELECT d.%1, r.product_id, SUM(r.amount) FROM product_doc d "
                                        "JOIN product_doc_row r ON r.doc_id=d.id "
                                        "WHERE %2 AND d.is_confirmed=1 AND d.doc_type_id%3 "
                                        "GROUP BY d.%1, r.product_id")
                             .arg(warehouseColumn, ReportPeriod::dateCondition(QStringLiteral("d.date")),
                                  SqlInList::bind(kinds, params));
    m_connector.selectRows(text, params, [&quantities, issued](const SqlRow &row) {
        const Decimal moved = quantity(row.real(2));
        quantities[{row.integer(0), row.integer(1)}] += issued ? -moved : moved;
    });
}

void StockOnDate::addDeleted(const QHash<Key, Decimal> &held, const Filters &filters,
                             const QSet<qint64> &storedWarehouses, const QSet<qint64> &storedProducts,
                             QList<StockFigures::Warehouse> &warehouses,
                             QList<StockFigures::Product> &products) const
{
    const QSet<qint64> chosenWarehouses = setOf(filters.selectedStocks);
    const QSet<qint64> chosenProducts = setOf(filters.productIDs);
    QSet<qint64> goneWarehouses;
    QSet<qint64> goneProducts;
    // 0 names no record: nothing is held on it.
    for (auto level = held.cbegin(); level != held.cend(); ++level) {
        const auto [warehouse, product] = level.key();
        if (level->isZero() || warehouse == 0 || product == 0)
            continue;
        if (!storedWarehouses.contains(warehouse) && takes(chosenWarehouses, warehouse))
            goneWarehouses.insert(warehouse);
        if (!storedProducts.contains(product) && takes(chosenProducts, product))
            goneProducts.insert(product);
    }
    for (const qint64 id : std::as_const(goneWarehouses))
        warehouses.append({id, ProductDocument::deletedStockName(id)});
    const QHash<qint64, Decimal> costs = LastKnownCost::of(m_connector, goneProducts.values());
    for (const qint64 id : std::as_const(goneProducts)) {
        StockFigures::Product product;
        product.id = id;
        product.name = ProductDocumentRow::deletedProductName(id);
        // To the cent, as a stored product's cost is read.
        product.cost = costs.value(id).rounded(DecimalHandler::money());
        products.append(std::move(product));
    }
    // In name order with the stored ones.
    if (!goneWarehouses.isEmpty())
        NameOrder::stableSortByName(warehouses, [](const StockFigures::Warehouse &w) { return w.name; });
    if (!goneProducts.isEmpty())
        NameOrder::stableSortByName(products, [](const StockFigures::Product &p) { return p.name; });
}

QList<StockFigures::Warehouse> StockOnDate::readWarehouses(const QList<qint64> &ids,
                                                           QSet<qint64> &stored) const
{
    const QSet<qint64> chosen = setOf(ids);
    QList<StockFigures::Warehouse> warehouses;
    m_connector.selectRows(QStringLiteral("SELECT id, name FROM stock ORDER BY id"), {},
                           [&](const SqlRow &row) {
                               stored.insert(row.integer(0));
                               if (takes(chosen, row.integer(0)))
                                   warehouses.append({row.integer(0), row.text(1)});
                           });
    NameOrder::stableSortByName(warehouses, [](const StockFigures::Warehouse &w) { return w.name; });
    return warehouses;
}

QList<StockFigures::Group> StockOnDate::readGroups(const QList<qint64> &ids) const
{
    const QSet<qint64> chosen = setOf(ids);
    QList<StockFigures::Group> groups;
    m_connector.selectRows(QStringLiteral("SELECT id, name, parent_id FROM product_group ORDER BY id"), {},
                           [&](const SqlRow &row) {
                               if (takes(chosen, row.integer(0)))
                                   groups.append({row.integer(0), row.text(1), row.integer(2)});
                           });
    return groups;
}

QList<StockFigures::Product> StockOnDate::readProducts(const QList<qint64> &ids, QSet<qint64> &stored) const
{
    const QSet<qint64> chosen = setOf(ids);
    QList<StockFigures::Product> products;
    const QString text = QStringLiteral(
        "SELECT product.id, product.name, product.group_id, product.base_cost, measurement.shorthand "
        "FROM product LEFT JOIN measurement ON product.measurement_id=measurement.id "
        "ORDER BY product.id");
    m_connector.selectRows(text, {}, [&](const SqlRow &row) {
        stored.insert(row.integer(0));
        if (!takes(chosen, row.integer(0)))
            return;
        StockFigures::Product product;
        product.id = row.integer(0);
        product.name = row.text(1);
        product.parentID = row.integer(2);
        product.cost = quantity(row.real(3));
        product.unit = row.text(4);
        products.append(std::move(product));
    });
    NameOrder::stableSortByName(products, [](const StockFigures::Product &p) { return p.name; });
    return products;
}
