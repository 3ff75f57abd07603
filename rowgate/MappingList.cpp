#include "MappingList.h"

namespace {

bool isText(const QVariant &value)
{
    return value.metaType().id() == QMetaType::QString && !value.toString().isEmpty();
}

bool isList(const QVariant &value)
{
    return value.metaType().id() == QMetaType::QVariantList;
}

bool isDictionary(const QVariant &value)
{
    return value.metaType().id() == QMetaType::QVariantMap;
}

std::optional<FieldEntry> parseField(const QVariant &entry)
{
    const QVariantMap map = entry.toMap();
    if (!isDictionary(entry) || !isText(map.value("name")) || !isText(map.value("type")))
        return std::nullopt;
    FieldEntry field;
    field.name = map.value("name").toString();
    field.fieldName = map.value("fieldName").toString();
    field.type = map.value("type").toString();
    field.kind = SqlValues::kindOf(field.type);
    field.hasDefault = map.value("default").toBool();
    field.defaultValue = map.value("value");
    return field;
}

std::optional<RelationEntry> parseRelation(const QVariant &entry)
{
    const QVariantMap map = entry.toMap();
    if (!isDictionary(entry) || !isText(map.value("setToField")))
        return std::nullopt;
    RelationEntry relation;
    relation.setToField = map.value("setToField").toString();
    relation.array = map.value("array").toBool();
    relation.writable = map.value("writable").toBool();
    relation.sourceField = map.value("sourceField").toString();
    relation.name = map.value("name").toString();
    relation.arrayTypeField = map.value("arrayTypeField").toString();
    relation.destinationField = map.value("destinationField").toString();
    relation.destinationObjectField = map.value("destinationObjectField").toString();
    return relation;
}

// "table.column", each a plain name.
bool isColumnName(const QVariant &entry)
{
    const QStringList parts = entry.toString().split(QLatin1Char('.'));
    return isText(entry) && parts.size() == 2 && !parts.first().isEmpty() && !parts.last().isEmpty();
}

std::optional<QStringList> parseNamedBy(const QVariant &value)
{
    if (!value.isValid())
        return QStringList();
    if (!isList(value))
        return std::nullopt;
    QStringList columns;
    for (const QVariant &entry : value.toList()) {
        if (!isColumnName(entry))
            return std::nullopt;
        columns.append(entry.toString());
    }
    return columns;
}

} // namespace

std::optional<MappingList> MappingList::parse(const std::optional<QVariantMap> &list)
{
    if (!list || !isText(list->value("table")) || !isList(list->value("fields")))
        return std::nullopt;
    MappingList mapping;
    mapping.table = list->value("table").toString();
    for (const QVariant &entry : list->value("fields").toList()) {
        const std::optional<FieldEntry> field = parseField(entry);
        if (!field)
            return std::nullopt;
        mapping.fields.append(*field);
    }
    const std::optional<QStringList> namedBy = parseNamedBy(list->value("namedBy"));
    if (!namedBy)
        return std::nullopt;
    mapping.namedBy = *namedBy;
    mapping.collecting = list->value("collecting").toBool();
    if (!mapping.collecting)
        return mapping;
    if (!isList(list->value("collectingObjects")))
        return std::nullopt;
    for (const QVariant &entry : list->value("collectingObjects").toList()) {
        const std::optional<RelationEntry> relation = parseRelation(entry);
        if (!relation)
            return std::nullopt;
        mapping.relations.append(*relation);
    }
    return mapping;
}
