#include "RelationLoader.h"

#include "Connector.h"
#include "KeyValue.h"
#include "KeyedSelect.h"
#include "RecordColumns.h"
#include "RepeatedTexts.h"

#include <QHash>
#include <QMetaProperty>
#include <QObject>

#include <algorithm>

namespace {

// The record's setter adopts what it is given; whatever it did not adopt, the record owns.
void adopt(QObject &owner, QObject *child)
{
    if (child && !child->parent())
        child->setParent(&owner);
}

// Positions of the owners by key, and the keys once each in the order first wanted.
QHash<qint64, QList<qsizetype>> positionsByKey(const QList<qint64> &keys, QList<qint64> *distinct)
{
    QHash<qint64, QList<qsizetype>> positions;
    positions.reserve(keys.size());
    for (qsizetype i = 0; i < keys.size(); ++i) {
        QList<qsizetype> &at = positions[keys.at(i)];
        if (at.isEmpty())
            distinct->append(keys.at(i));
        at.append(i);
    }
    return positions;
}

QMetaProperty propertyNamed(const QMetaObject &recordClass, const QString &name)
{
    const int index = recordClass.indexOfProperty(name.toUtf8().constData());
    return index < 0 ? QMetaProperty() : recordClass.property(index);
}

} // namespace

RelationLoader::RelationLoader(Connector &connector, int &relationDepth)
    : m_connector(connector), m_relationDepth(relationDepth)
{}

void RelationLoader::load(const std::vector<QObject *> &records, const MappingList &mapping)
{
    if (records.empty() || m_relationDepth >= Connector::maxRelationDepth)
        return;
    ++m_relationDepth;
    // Relation by relation, so each record still has its earlier relations set when a later
    // one reads its id.
    for (const RelationEntry &relation : mapping.relations) {
        if (relation.array)
            loadList(records, relation);
        else
            loadSingle(records, relation);
    }
    --m_relationDepth;
}

std::vector<RelationLoader::Wanted> RelationLoader::wanted(const std::vector<QObject *> &records,
                                                           const QString &objectField,
                                                           const QString &keyField)
{
    std::vector<Wanted> groups;
    // Properties are looked up by name once per class of record, not once per record. The
    // related class is the one the property declares, so an owner that makes its placeholder
    // only when first asked is not made to make one here.
    const QMetaObject *ownerClass = nullptr;
    QMetaProperty keyProperty;
    std::optional<size_t> group;
    for (QObject *record : records) {
        if (record->metaObject() != ownerClass) {
            ownerClass = record->metaObject();
            keyProperty = propertyNamed(*ownerClass, keyField);
            group = groupOf(groups, propertyNamed(*ownerClass, objectField).metaType().metaObject());
        }
        const QVariant key = keyProperty.isValid() ? keyProperty.read(record) : QVariant();
        if (!group || !key.isValid())
            continue;
        groups[*group].owners.append(record);
        groups[*group].keys.append(key.toLongLong());
    }
    return groups;
}

std::optional<size_t> RelationLoader::groupOf(std::vector<Wanted> &groups, const QMetaObject *recordClass)
{
    if (!recordClass)
        return std::nullopt;
    const auto found = std::find_if(groups.begin(), groups.end(),
                                    [recordClass](const Wanted &w) { return w.recordClass == recordClass; });
    if (found != groups.end())
        return static_cast<size_t>(found - groups.begin());
    groups.push_back(Wanted{recordClass, {}, {}});
    return groups.size() - 1;
}

void RelationLoader::loadSingle(const std::vector<QObject *> &records, const RelationEntry &relation)
{
    for (const Wanted &group : wanted(records, relation.setToField, relation.sourceField))
        readSingles(group, relation.setToField);
}

void RelationLoader::loadList(const std::vector<QObject *> &records, const RelationEntry &relation)
{
    const std::shared_ptr<const MappingList> rows = m_connector.mappingList(relation.name);
    if (!rows || relation.destinationField.isEmpty())
        return;
    for (const Wanted &group : wanted(records, relation.arrayTypeField, relation.sourceField))
        readLists(group, *rows, relation);
}

void RelationLoader::readSingles(const Wanted &wanted, const QString &setToField)
{
    const QString name = KeyValue::plainClassName(*wanted.recordClass);
    const std::shared_ptr<const MappingList> mapping = m_connector.mappingList(name);
    const std::shared_ptr<const RecordColumns> columns = m_connector.columns(*wanted.recordClass, name);
    if (!mapping || !columns)
        return;
    QList<qint64> ids;
    const QHash<qint64, QList<qsizetype>> owners = positionsByKey(wanted.keys, &ids);
    Records related(static_cast<size_t>(wanted.owners.size()));
    RepeatedTexts texts;
    KeyedSelect(m_connector, mapping->table, QStringLiteral("id"))
        .run(ids, [&](qint64 id, sqlite3_stmt *row) {
            for (qsizetype at : owners.value(id)) {
                if (!related[static_cast<size_t>(at)])
                    related[static_cast<size_t>(at)] = columns->newRecord(row, texts);
            }
        });
    std::vector<QObject *> read;
    for (const std::unique_ptr<QObject> &record : related) {
        if (record)
            read.push_back(record.get());
    }
    loadBelow(read, *mapping);
    // The setter found once per class of owner; the record is of the class it declares.
    const QMetaObject *ownerClass = nullptr;
    QMetaProperty setter;
    for (qsizetype i = 0; i < wanted.owners.size(); ++i) {
        std::unique_ptr<QObject> &record = related[static_cast<size_t>(i)];
        QObject &owner = *wanted.owners.at(i);
        if (!record)
            continue;
        if (owner.metaObject() != ownerClass) {
            ownerClass = owner.metaObject();
            setter = propertyNamed(*ownerClass, setToField);
        }
        QObject *made = record.get();
        if (setter.isWritable() && setter.write(&owner, QVariant(setter.metaType(), &made)))
            adopt(owner, record.release());
    }
}

void RelationLoader::readLists(const Wanted &wanted, const MappingList &rows, const RelationEntry &relation)
{
    const std::shared_ptr<const RecordColumns> columns =
        m_connector.columns(*wanted.recordClass, relation.name);
    QList<qint64> keys;
    const QHash<qint64, QList<qsizetype>> owners = positionsByKey(wanted.keys, &keys);
    std::vector<Records> lists(static_cast<size_t>(wanted.owners.size()));
    std::vector<bool> failed(lists.size(), false);
    RepeatedTexts texts;
    if (columns) {
        KeyedSelect(m_connector, rows.table, relation.destinationField)
            .run(keys, [&](qint64 key, sqlite3_stmt *row) {
                for (qsizetype at : owners.value(key)) {
                    std::unique_ptr<QObject> record = columns->newRecord(row, texts);
                    failed[static_cast<size_t>(at)] = failed[static_cast<size_t>(at)] || !record;
                    lists[static_cast<size_t>(at)].push_back(std::move(record));
                }
            });
    }
    // A list with a row that could not be read is no list at all.
    std::vector<QObject *> read;
    for (size_t i = 0; i < lists.size(); ++i) {
        if (failed[i])
            lists[i].clear();
        for (const std::unique_ptr<QObject> &record : lists[i])
            read.push_back(record.get());
    }
    loadBelow(read, rows);
    for (qsizetype i = 0; i < wanted.owners.size(); ++i) {
        Records &list = lists[static_cast<size_t>(i)];
        QObjectList objects;
        objects.reserve(static_cast<qsizetype>(list.size()));
        for (const std::unique_ptr<QObject> &record : list)
            objects.append(record.get());
        QObject &owner = *wanted.owners.at(i);
        if (!KeyValue::setValue(owner, relation.setToField, QVariant::fromValue(objects)))
            continue;
        for (std::unique_ptr<QObject> &record : list)
            adopt(owner, record.release());
    }
}

void RelationLoader::loadBelow(const std::vector<QObject *> &records, const MappingList &mapping)
{
    if (mapping.collecting)
        load(records, mapping);
}
