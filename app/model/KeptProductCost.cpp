#include "KeptProductCost.h"

#include "SqlInList.h"

#include <Connector.h>
#include <MissingColumns.h>
#include <SqlName.h>

namespace {

const QString table = QStringLiteral("deleted_product_cost");

} // namespace

namespace KeptProductCost {

QString statement()
{
    // sqlite3_exec stops at the first statement that fails: the read first, then the table the
    // trigger writes into.
    return QStringLiteral("SELECT base_cost FROM product WHERE 0; "
                          "CREATE TABLE IF NOT EXISTS %1 (id INTEGER PRIMARY KEY, base_cost REAL); "
                          "CREATE TRIGGER IF NOT EXISTS keep_%1 AFTER DELETE ON product BEGIN "
                          "INSERT OR REPLACE INTO %1 (id, base_cost) VALUES (OLD.id, OLD.base_cost); END")
        .arg(table);
}

QHash<qint64, double> of(Connector &connector, const QList<qint64> &productIDs)
{
    QHash<qint64, double> costs;
    // A file without the table fails no read for it.
    if (productIDs.isEmpty() ||
        !MissingColumns::columnsOf(connector, table).contains(SqlName::key(QStringLiteral("base_cost"))))
        return costs;
    QVariantList params;
    connector.selectRows(QStringLiteral("SELECT id, base_cost FROM %1 WHERE id").arg(table) +
                             SqlInList::bind(productIDs, params),
                         params, [&costs](const SqlRow &row) { costs.insert(row.integer(0), row.real(1)); });
    return costs;
}

} // namespace KeptProductCost
