#include "RecordReader.h"

#include "Connector.h"
#include "RelationLoader.h"
#include "RepeatedTexts.h"
#include "SqlValues.h"
#include "StatementText.h"

#include <QObject>

#include <sqlite3.h>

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
    RepeatedTexts texts;
    {
        StatementCache::Lease statement = m_connector.statement(mapping->statements.selectById);
        if (!statement || !SqlValues::bindValue(statement.get(), 1, id))
            return nullptr;
        if (m_connector.step(statement.get()) == SQLITE_ROW)
            record = columns->newRecord(statement.get(), statement.placement(), texts);
    }
    if (record)
        loadRelations(recordClass, {record.get()}, *mapping);
    return record;
}

std::vector<std::unique_ptr<QObject>>
RecordReader::select(const QMetaObject &recordClass, const QString &name, const std::optional<QString> &sql,
                     const QVariantList &params, bool absoluteFree, bool withRelations)
{
    const std::shared_ptr<const MappingList> mapping = m_connector.mappingList(name);
    const std::shared_ptr<const RecordColumns> columns = m_connector.columns(recordClass, name);
    if (!mapping || !columns)
        return {};
    std::optional<std::vector<std::unique_ptr<QObject>>> records =
        rows(*mapping, *columns, sql, params, absoluteFree);
    if (!records)
        return {};
    if (withRelations) {
        std::vector<QObject *> read;
        read.reserve(records->size());
        for (const std::unique_ptr<QObject> &record : *records)
            read.push_back(record.get());
        loadRelations(recordClass, read, *mapping);
    }
    return std::move(*records);
}

std::optional<std::vector<std::unique_ptr<QObject>>>
RecordReader::rows(const MappingList &mapping, const RecordColumns &columns,
                   const std::optional<QString> &sql, const QVariantList &params, bool absoluteFree)
{
    std::vector<std::unique_ptr<QObject>> records;
    RepeatedTexts texts;
    StatementCache::Lease statement =
        m_connector.statement(StatementText::freeSelect(mapping.table, sql, absoluteFree));
    if (!statement)
        return records;
    // A parameter past the last placeholder fails to bind; the read goes on with the rest.
    for (qsizetype i = 0; i < params.size(); ++i)
        SqlValues::bindValue(statement.get(), static_cast<int>(i + 1), params.at(i));
    const auto source =
        sql && absoluteFree ? RecordColumns::Source::WholeStatement : RecordColumns::Source::Table;
    int result = SQLITE_ROW;
    while ((result = m_connector.step(statement.get())) == SQLITE_ROW) {
        records.push_back(columns.newRecord(statement.get(), statement.placement(), texts, source));
        if (!records.back())
            return std::nullopt;
    }
    // A read that stopped short (a damaged page, a busy file) is no list at all.
    if (result != SQLITE_DONE)
        return std::nullopt;
    return records;
}

void RecordReader::loadRelations(const QMetaObject &recordClass, const std::vector<QObject *> &records,
                                 const MappingList &mapping)
{
    if (mapping.collecting)
        RelationLoader(m_connector, m_relationDepth).load(recordClass, records, mapping);
}
