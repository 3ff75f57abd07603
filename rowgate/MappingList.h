#pragma once

#include "SqlValues.h"

#include <QList>
#include <QString>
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
// after `id`, and the relations loaded and stored with it. A list without a table, with
// fields that lack a name or type, or with malformed relations does not parse.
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
};
