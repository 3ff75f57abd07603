#include "RecordNames.h"

#include "SqlInList.h"

#include <Connector.h>

namespace RecordNames {

QHash<qint64, QString> read(Connector &connector, const QString &table, const QSet<qint64> &ids)
{
    QHash<qint64, QString> names;
    if (ids.isEmpty())
        return names;
    QVariantList params;
    const QString sql = QStringLiteral("SELECT id, name FROM %1 WHERE id").arg(table) +
                        SqlInList::bind(QVariantList(ids.cbegin(), ids.cend()), params);
    connector.selectRows(sql, params,
                         [&names](const SqlRow &row) { names.insert(row.integer(0), row.text(1)); });
    return names;
}

} // namespace RecordNames
