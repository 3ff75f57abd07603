#pragma once

#include "SqlValues.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// One stored property: its record property, its column, its declared type and default.
struct FieldEntry
{
    QString name;
    QString fieldName;
    QString type;
    ColumnKind kind = ColumnKind::Real;
    bool hasDefault = false;
    QVariant defaultValue;
};

// Related records stored with their owner: one record (single) or a list.
struct RelationEntry
{
    QString setToField;
    bool array = false;
    bool writable = false;
    QString sourceField;
    QString name;
    QString arrayTypeField;
    QString destinationField;
    QString destinationObjectField;
};

// A record class's mapping list read from its property list: table, fields in column order
// after `id`, the relations loaded and stored with it, and the columns of other tables that
// name its rows by id ("namedBy": "product_doc.stock_to_id"). A list without a table, with
// fields that lack a name or type, with malformed relations or a "namedBy" entry that is no
// "table.column" does not parse.
class MappingList
{
public:
    static std::optional<MappingList> parse(const std::optional<QVariantMap> &list);

    // The texts of the statements the connector runs for every record of the list, made once.
    struct Statements
    {
        QString insert, update, selectById, deleteById;
    };

    QString table;
    QList<FieldEntry> fields;
    Statements statements;
    bool collecting = false;
    QList<RelationEntry> relations;
    // "table.column" for every column that names this table's rows: a new row takes a number
    // above all of them, so it never inherits what another table still holds for a row deleted.
    QStringList namedBy;
};
