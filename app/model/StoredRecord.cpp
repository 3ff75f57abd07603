#include "StoredRecord.h"

#include <Connector.h>
#include <KeyValue.h>

#include <QCoreApplication>
#include <QObject>

namespace StoredRecord {

std::unique_ptr<QObject> read(Connector &connector, const QObject &record)
{
    Connector::Records rows = connector.freeSQLRowsOnly(*record.metaObject(), QStringLiteral("WHERE id=?"),
                                                        {record.property("id").toLongLong()});
    if (rows.empty())
        return nullptr;
    return std::move(rows.front());
}

bool sameRow(Connector &connector, const QObject &a, const QObject &b, const QStringList &skipped)
{
    const auto mapping = connector.mappingList(KeyValue::plainClassName(*a.metaObject()));
    if (!mapping)
        return false;
    for (const FieldEntry &field : mapping->fields) {
        if (skipped.contains(field.name))
            continue;
        if (!SqlValues::sameValue(KeyValue::value(a, field.name), KeyValue::value(b, field.name), field.kind))
            return false;
    }
    return true;
}

QString refusal(Connector &connector, const QObject &record, const QObject *known, const QStringList &skipped,
                std::unique_ptr<QObject> *stored)
{
    if (record.property("id").toLongLong() == 0)
        return {};
    std::unique_ptr<QObject> row = read(connector, record);
    if (!row || connector.readFailed())
        return missingText(connector);
    if (known && !sameRow(connector, *row, *known, skipped))
        return changedText();
    if (stored)
        *stored = std::move(row);
    return {};
}

QString deletedText()
{
    return QCoreApplication::translate("StoredRecord",
                                       "The record has been deleted in another window or program.");
}

QString missingText(const Connector &connector)
{
    return connector.readFailed() ? connector.readFailureText() : deletedText();
}

QString changedText()
{
    return QCoreApplication::translate(
        "StoredRecord", "The record has been changed in another window or program since it was opened.");
}

} // namespace StoredRecord
