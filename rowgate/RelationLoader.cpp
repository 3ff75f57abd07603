#include "RelationLoader.h"

#include "Connector.h"
#include "KeyValue.h"
#include "KeyedSelect.h"
#include "PropertyCall.h"
#include "RecordColumns.h"
#include "RepeatedTexts.h"

#include <QHash>
#include <QMetaProperty>
#include <QObject>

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

// The key as a number: read straight into a qint64 when the property is one (no QVariant per
// record), else through QVariant; nothing when it cannot be read.
std::optional<qint64> keyOf(QObject &record, const QMetaProperty &property, const PropertyCall &call)
{
    if (call.isValid() && property.metaType() == QMetaType::fromType<qint64>())
        return call.read<qint64>(record);
    const QVariant key = property.read(&record);
    return key.isValid() ? std::optional<qint64>(key.toLongLong()) : std::nullopt;
}

// Sets a related record of exactly the class the property declares through the owner's setter.
bool setRelated(QObject &owner, const QMetaProperty &property, const PropertyCall &call, QObject *related)
{
    if (call.isValid())
        return call.write<QObject *>(owner, related);
    int status = -1;
    int flags = 0;
    void *arguments[] = {&related, nullptr, &status, &flags};
    return QMetaObject::metacall(&owner, QMetaObject::WriteProperty, property.propertyIndex(), arguments) < 0;
}

} // namespace

RelationLoader::RelationLoader(Connector &connector, int &relationDepth)
    : m_connector(connector), m_relationDepth(relationDepth)
{}

void RelationLoader::load(const QMetaObject &recordClass, const std::vector<QObject *> &records,
                          const MappingList &mapping)
{
    if (records.empty() || m_relationDepth >= Connector::maxRelationDepth)
        return;
    ++m_relationDepth;
    // Relation by relation, so each record still has its earlier relations set when a later
    // one reads its id.
    for (const RelationEntry &relation : mapping.relations) {
        if (relation.array)
            loadList(recordClass, records, relation);
        else
            loadSingle(recordClass, records, relation);
    }
    --m_relationDepth;
}

std::optional<RelationLoader::Wanted> RelationLoader::wanted(const QMetaObject &ownerClass,
                                                             const std::vector<QObject *> &records,
                                                             const QString &objectField,
                                                             const QString &keyField)
{
    // The related class is the one the property declares, so an owner that makes its
    // placeholder only when first asked is not made to make one here.
    Wanted wanted;
    wanted.property = propertyNamed(ownerClass, objectField);
    wanted.setter = PropertyCall::of(wanted.property);
    wanted.recordClass = wanted.property.metaType().metaObject();
    const QMetaProperty keyProperty = propertyNamed(ownerClass, keyField);
    if (!wanted.recordClass || !keyProperty.isValid())
        return std::nullopt;
    const PropertyCall keyCall = PropertyCall::of(keyProperty);
    wanted.owners.reserve(static_cast<qsizetype>(records.size()));
    wanted.keys.reserve(static_cast<qsizetype>(records.size()));
    for (QObject *record : records) {
        const std::optional<qint64> key = keyOf(*record, keyProperty, keyCall);
        if (!key)
            continue;
        wanted.owners.append(record);
        wanted.keys.append(*key);
    }
    return wanted;
}

void RelationLoader::loadSingle(const QMetaObject &ownerClass, const std::vector<QObject *> &records,
                                const RelationEntry &relation)
{
    if (const std::optional<Wanted> found =
            wanted(ownerClass, records, relation.setToField, relation.sourceField))
        readSingles(*found);
}

void RelationLoader::loadList(const QMetaObject &ownerClass, const std::vector<QObject *> &records,
                              const RelationEntry &relation)
{
    const std::shared_ptr<const MappingList> rows = m_connector.mappingList(relation.name);
    if (!rows || relation.destinationField.isEmpty())
        return;
    const std::optional<Wanted> found =
        wanted(ownerClass, records, relation.arrayTypeField, relation.sourceField);
    if (found)
        readLists(*found, *rows, relation);
}

std::vector<RelationLoader::Records> RelationLoader::readPerOwner(const Wanted &wanted, const QString &table,
                                                                  const QString &column,
                                                                  const RecordColumns *columns)
{
    std::vector<Records> lists(static_cast<size_t>(wanted.owners.size()));
    if (!columns)
        return lists;
    QList<qint64> keys;
    const QHash<qint64, QList<qsizetype>> owners = positionsByKey(wanted.keys, &keys);
    std::vector<bool> failed(lists.size(), false);
    RepeatedTexts texts;
    KeyedSelect(m_connector, table, column)
        .run(keys, [&](qint64 key, sqlite3_stmt *row, ColumnPlacement &placement) {
            for (qsizetype at : owners.value(key)) {
                std::unique_ptr<QObject> record = columns->newRecord(row, placement, texts);
                failed[static_cast<size_t>(at)] = failed[static_cast<size_t>(at)] || !record;
                lists[static_cast<size_t>(at)].push_back(std::move(record));
            }
        });
    // A list with a row that could not be read is no list at all.
    for (size_t i = 0; i < lists.size(); ++i) {
        if (failed[i])
            lists[i].clear();
    }
    return lists;
}

void RelationLoader::readSingles(const Wanted &wanted)
{
    const QString name = KeyValue::plainClassName(*wanted.recordClass);
    const std::shared_ptr<const MappingList> mapping = m_connector.mappingList(name);
    const std::shared_ptr<const RecordColumns> columns = m_connector.columns(*wanted.recordClass, name);
    if (!mapping || !columns)
        return;
    std::vector<Records> related = readPerOwner(wanted, mapping->table, QStringLiteral("id"), columns.get());
    loadBelow(*wanted.recordClass, related, *mapping);
    if (!wanted.property.isWritable())
        return;
    for (qsizetype i = 0; i < wanted.owners.size(); ++i) {
        Records &read = related[static_cast<size_t>(i)];
        QObject &owner = *wanted.owners.at(i);
        if (!read.empty() && setRelated(owner, wanted.property, wanted.setter, read.front().get()))
            adopt(owner, read.front().release());
    }
}

void RelationLoader::readLists(const Wanted &wanted, const MappingList &rows, const RelationEntry &relation)
{
    const std::shared_ptr<const RecordColumns> columns =
        m_connector.columns(*wanted.recordClass, relation.name);
    std::vector<Records> lists = readPerOwner(wanted, rows.table, relation.destinationField, columns.get());
    loadBelow(*wanted.recordClass, lists, rows);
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

void RelationLoader::loadBelow(const QMetaObject &recordClass, const std::vector<Records> &lists,
                               const MappingList &mapping)
{
    if (!mapping.collecting)
        return;
    std::vector<QObject *> read;
    for (const Records &list : lists) {
        for (const std::unique_ptr<QObject> &record : list)
            read.push_back(record.get());
    }
    load(recordClass, read, mapping);
}
