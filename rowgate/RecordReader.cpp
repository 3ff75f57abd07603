#include "RecordReader.h"

#include "Connector.h"
#include "KeyValue.h"
#include "SqlValues.h"
#include "StatementText.h"

#include <QObject>

#include <sqlite3.h>

namespace {

// The record's setter adopts what it is given; whatever it did not adopt, the record owns.
void adopt(QObject &owner, QObject *child)
{
    if (child && !child->parent())
        child->setParent(&owner);
}

} // namespace

RecordReader::RecordReader(Connector &connector, int &relationDepth)
    : m_connector(connector), m_relationDepth(relationDepth)
{}

std::unique_ptr<QObject> RecordReader::readById(const QMetaObject &recordClass, const QString &name,
                                                qint64 id)
{
    const std::shared_ptr<const MappingList> mapping = m_connector.mappingList(name);
    const std::shared_ptr<const RecordColumns> columns = m_connector.columns(recordClass, name);
    if (!mapping || !columns)
        return nullptr;
    std::unique_ptr<QObject> record;
    {
        const StatementCache::Lease statement = m_connector.statement(mapping->statements.selectById);
        if (!statement || !SqlValues::bindValue(statement.get(), 1, id))
            return nullptr;
        if (m_connector.step(statement.get()) == SQLITE_ROW)
            record = recordFromRow(recordClass, *columns, statement.get());
    }
    if (record && mapping->collecting)
        loadRelations(*record, *mapping);
    return record;
}

std::vector<std::unique_ptr<QObject>>
RecordReader::select(const QMetaObject &recordClass, const QString &name, const std::optional<QString> &sql,
                     const QVariantList &params, bool absoluteFree, bool withRelations)
{
    std::vector<std::unique_ptr<QObject>> records;
    const std::shared_ptr<const MappingList> mapping = m_connector.mappingList(name);
    const std::shared_ptr<const RecordColumns> columns = m_connector.columns(recordClass, name);
    if (!mapping || !columns)
        return records;
    const StatementCache::Lease statement =
        m_connector.statement(StatementText::freeSelect(mapping->table, sql, absoluteFree));
    if (!statement)
        return records;
    // A parameter past the last placeholder fails to bind; the read goes on with the rest.
    for (qsizetype i = 0; i < params.size(); ++i)
        SqlValues::bindValue(statement.get(), static_cast<int>(i + 1), params.at(i));
    int result = SQLITE_ROW;
    while ((result = m_connector.step(statement.get())) == SQLITE_ROW) {
        std::unique_ptr<QObject> record = recordFromRow(recordClass, *columns, statement.get());
        if (!record)
            return {};
        if (withRelations && mapping->collecting)
            loadRelations(*record, *mapping);
        records.push_back(std::move(record));
    }
    // A read that stopped short (a damaged page, a busy file) is no list at all.
    if (result != SQLITE_DONE)
        return {};
    return records;
}

std::unique_ptr<QObject> RecordReader::recordFromRow(const QMetaObject &recordClass,
                                                     const RecordColumns &columns, sqlite3_stmt *statement)
{
    std::unique_ptr<QObject> record(KeyValue::newInstance(recordClass));
    if (!record || !columns.fill(*record, statement))
        return nullptr;
    return record;
}

void RecordReader::loadRelations(QObject &record, const MappingList &mapping)
{
    if (m_relationDepth >= Connector::maxRelationDepth)
        return;
    ++m_relationDepth;
    for (const RelationEntry &relation : mapping.relations) {
        if (relation.array)
            loadList(record, relation);
        else
            loadSingle(record, relation);
    }
    --m_relationDepth;
}

void RecordReader::loadSingle(QObject &record, const RelationEntry &relation)
{
    const QObject *placeholder = KeyValue::value(record, relation.setToField).value<QObject *>();
    const QVariant id = KeyValue::value(record, relation.sourceField);
    if (!placeholder || !id.isValid())
        return;
    const QMetaObject &relatedClass = *placeholder->metaObject();
    std::unique_ptr<QObject> related =
        m_connector.getObjectFromName(relatedClass, KeyValue::plainClassName(relatedClass), id.toLongLong());
    if (!related || !KeyValue::setValue(record, relation.setToField, QVariant::fromValue(related.get())))
        return;
    adopt(record, related.release());
}

void RecordReader::loadList(QObject &record, const RelationEntry &relation)
{
    if (!m_connector.mappingList(relation.name) || relation.destinationField.isEmpty())
        return;
    const QObject *prototype = KeyValue::value(record, relation.arrayTypeField).value<QObject *>();
    const QVariant source = KeyValue::value(record, relation.sourceField);
    if (!prototype || !source.isValid())
        return;
    std::vector<std::unique_ptr<QObject>> rows = m_connector.freeSQLWithName(
        *prototype->metaObject(), relation.name, StatementText::relationTail(relation.destinationField),
        {source.toLongLong()});
    QObjectList list;
    for (const std::unique_ptr<QObject> &row : rows)
        list.append(row.get());
    if (!KeyValue::setValue(record, relation.setToField, QVariant::fromValue(list)))
        return;
    for (std::unique_ptr<QObject> &row : rows)
        adopt(record, row.release());
}
