#pragma once

#include "StockFigures.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>

class Connector;

// Stock of every product on every warehouse at an instant, read with a handful of set-based
// statements: the latest stock snapshot dated at or before the instant (month closing writes
// one at 00:00 of day 1 of each month it closes), plus the confirmed receipts and minus the
// confirmed issues dated from that snapshot up to (not including) the instant, grouped by
// warehouse and product. Without any snapshot the movements count from the first document.
// Stock of a warehouse or product no longer stored (another program deleted its record) is
// still stock: it takes part under the record's number ("deleted warehouse #3", "deleted
// product #2"), a product at the cost its record held when it went (`LastKnownCost`). Reads
// only; QtCore only.
class StockOnDate
{
public:
    // The report's filters; an empty list restricts nothing (hidden records take part too).
    struct Filters
    {
        QList<qint64> productTypeIDs;
        QList<qint64> productIDs;
        QList<qint64> selectedStocks;
    };

    using Key = QPair<qint64, qint64>; // warehouse id, product id

    explicit StockOnDate(Connector &connector);

    // The figures of the report at the instant: what was dated before it.
    StockFigures prepareReportData(const QDateTime &instant, const Filters &filters) const;

    // The quantity of every warehouse and product that has one at the instant (whole seconds),
    // zeros included: what was dated before it.
    QHash<Key, Decimal> quantities(qint64 instant) const;

private:
    // The stored records the filter takes; `stored` gets every stored id, taken or not.
    QList<StockFigures::Warehouse> readWarehouses(const QList<qint64> &ids, QSet<qint64> &stored) const;
    QList<StockFigures::Group> readGroups(const QList<qint64> &ids) const;
    QList<StockFigures::Product> readProducts(const QList<qint64> &ids, QSet<qint64> &stored) const;
    // The warehouses and products the quantities name that no record stores, as the filters take them.
    void addDeleted(const QHash<Key, Decimal> &held, const Filters &filters,
                    const QSet<qint64> &storedWarehouses, const QSet<qint64> &storedProducts,
                    QList<StockFigures::Warehouse> &warehouses, QList<StockFigures::Product> &products) const;
    void addMovements(QHash<Key, Decimal> &quantities, const QString &warehouseColumn,
                      const QVariantList &kinds, qint64 from, qint64 to, bool issued) const;

    Connector &m_connector;
};
