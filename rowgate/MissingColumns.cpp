#include "MissingColumns.h"

#include "Connector.h"
#include "KeyValue.h"
#include "MappingList.h"
#include "SqlName.h"
#include "SqlRow.h"

namespace MissingColumns {

QSet<QByteArray> columnsOf(Connector &connector, const QString &table)
{
    QSet<QByteArray> columns;
    connector.selectRows(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table},
                         [&columns](const SqlRow &row) { columns.insert(SqlName::key(row.text(0))); });
    return columns;
}

QStringList find(Connector &connector, const QList<const QMetaObject *> &recordClasses)
{
    QStringList missing;
    for (const QMetaObject *recordClass : recordClasses) {
        const auto mapping = connector.mappingList(KeyValue::plainClassName(*recordClass));
        if (!mapping)
            continue;
        const QSet<QByteArray> columns = columnsOf(connector, mapping->table);
        if (columns.isEmpty())
            continue;
        QStringList mapped{QStringLiteral("id")};
        for (const FieldEntry &field : mapping->fields)
            mapped.append(field.fieldName);
        for (const QString &column : mapped) {
            if (!columns.contains(SqlName::key(column)))
                missing.append(mapping->table + QLatin1Char('.') + column);
        }
    }
    return missing;
}

} // namespace MissingColumns
