#include "RecordWriter.h"

#include "Connector.h"
#include "FieldUpdate.h"
#include "KeyValue.h"
#include "MissingColumns.h"
#include "RecordColumns.h"
#include "SqlName.h"
#include "SqlValues.h"
#include "StatementText.h"
#include "TransactionLevels.h"

#include <QCoreApplication>
#include <QHash>
#include <QObject>
#include <QSet>

#include <sqlite3.h>

namespace {

const QString idKey = QStringLiteral("id");

qint64 idOf(const QObject &record)
{
    return KeyValue::value(record, idKey).toLongLong();
}

QString mappingName(const QObject &record, const QString &name)
{
    return name.isEmpty() ? KeyValue::plainClassName(*record.metaObject()) : name;
}

// Why a new record was not stored when every number it could take is named already.
QString noNumberLeftText()
{
    return QCoreApplication::translate(
        "Connector", "No number is left for a new record: the largest numbers are already in use");
}

} // namespace

RecordWriter::RecordWriter(Connector &connector, TransactionLevels &transactions)
    : m_connector(connector), m_transactions(transactions)
{}

int RecordWriter::insert(QObject &record, const QString &name)
{
    return write(record, name, true);
}

int RecordWriter::update(QObject &record, const QString &name)
{
    return write(record, name, false);
}

int RecordWriter::write(QObject &record, const QString &name, bool inserting)
{
    const std::shared_ptr<const MappingList> mapping = m_connector.mappingList(mappingName(record, name));
    if (!mapping || !writeRow(record, mappingName(record, name), *mapping, inserting))
        return 0;
    return writeRelations(record, *mapping, inserting) ? 1 : 0;
}

int RecordWriter::remove(QObject &record)
{
    const qint64 id = idOf(record);
    const std::shared_ptr<const MappingList> mapping = m_connector.mappingList(mappingName(record, {}));
    if (id == 0 || !mapping)
        return 0;
    const StatementCache::Lease statement = m_connector.statement(mapping->statements.deleteById);
    if (!statement || !SqlValues::bindValue(statement.get(), 1, id) ||
        m_connector.step(statement.get()) != SQLITE_DONE)
        return 0;
    changeId(record, 0);
    return 1;
}

bool RecordWriter::writeRow(QObject &record, const QString &name, const MappingList &mapping, bool inserting)
{
    sqlite3 *db = m_connector.getDB();
    const std::shared_ptr<const RecordColumns> columns = m_connector.columns(*record.metaObject(), name);
    const QString text = inserting ? insertText(mapping) : mapping.statements.update;
    const StatementCache::Lease statement = m_connector.statement(text);
    if (!columns || !statement || !columns->bind(statement.get(), record))
        return false;
    const int idPosition = static_cast<int>(mapping.fields.size()) + 1;
    if (!inserting && !SqlValues::bindValue(statement.get(), idPosition, columns->id(record)))
        return false;
    if (m_connector.step(statement.get()) != SQLITE_DONE) {
        // The program's tables take a value of any type in every column but the integer key,
        // and an insert gives that key a value only when it chose the number itself.
        if (inserting && sqlite3_extended_errcode(db) == SQLITE_MISMATCH)
            m_connector.refuseWrite(noNumberLeftText());
        return false;
    }
    if (inserting) {
        m_transactions.rememberId(record, columns->id(record));
        columns->setId(record, sqlite3_last_insert_rowid(db));
    }
    // An update that found no row stored nothing.
    return inserting || sqlite3_changes(db) > 0;
}

QString RecordWriter::insertText(const MappingList &mapping)
{
    QHash<QString, QSet<QByteArray>> columns;
    QStringList held;
    for (const QString &name : mapping.namedBy) {
        const QString table = name.section(QLatin1Char('.'), 0, 0);
        if (!columns.contains(table))
            columns.insert(table, MissingColumns::columnsOf(m_connector, table));
        if (columns.value(table).contains(SqlName::key(name.section(QLatin1Char('.'), 1))))
            held.append(name);
    }
    if (held.size() == mapping.namedBy.size())
        return mapping.statements.insert;
    MappingList present = mapping;
    present.namedBy = held;
    return StatementText::insert(present);
}

int RecordWriter::updateFields(QObject &record, const QStringList &properties)
{
    const QString name = mappingName(record, {});
    const std::shared_ptr<const RecordColumns> columns = m_connector.columns(*record.metaObject(), name);
    const std::shared_ptr<const FieldUpdate> update = m_connector.fieldUpdate(name, properties);
    const qint64 id = columns ? columns->id(record) : 0;
    if (id == 0 || !update)
        return 0;
    const StatementCache::Lease statement = m_connector.statement(update->text);
    if (!statement || !columns->bindFields(statement.get(), record, update->fields) ||
        !SqlValues::bindValue(statement.get(), static_cast<int>(update->fields.size()) + 1, id) ||
        m_connector.step(statement.get()) != SQLITE_DONE)
        return 0;
    return sqlite3_changes(m_connector.getDB()) > 0 ? 1 : 0;
}

bool RecordWriter::writeRelations(QObject &record, const MappingList &mapping, bool inserting)
{
    if (!mapping.collecting)
        return true;
    bool allWritten = true;
    for (const RelationEntry &relation : mapping.relations) {
        if (!relation.writable)
            continue;
        if (relation.array) {
            allWritten = writeList(record, relation, inserting) && allWritten;
            continue;
        }
        QObject *related = KeyValue::value(record, relation.setToField).value<QObject *>();
        allWritten = related && writeRelated(*related, false) && allWritten;
    }
    return allWritten;
}

bool RecordWriter::writeList(QObject &record, const RelationEntry &relation, bool inserting)
{
    const QVariant list = KeyValue::value(record, relation.setToField);
    if (list.metaType() != QMetaType::fromType<QObjectList>())
        return false;
    const QVariant link = inserting ? KeyValue::value(record, relation.sourceField) : QVariant();
    bool allWritten = true;
    for (QObject *related : list.value<QObjectList>()) {
        if (!related) {
            allWritten = false;
            continue;
        }
        if (inserting && !KeyValue::setValue(*related, relation.destinationObjectField, link))
            allWritten = false;
        allWritten = writeRelated(*related, inserting) && allWritten;
    }
    return allWritten;
}

bool RecordWriter::writeRelated(QObject &related, bool forceInsert)
{
    const QString name = KeyValue::plainClassName(*related.metaObject());
    if (forceInsert || idOf(related) == 0)
        return m_connector.insert(related, name) == 1;
    return m_connector.update(related, name) == 1;
}

void RecordWriter::changeId(QObject &record, qint64 id)
{
    m_transactions.rememberId(record, idOf(record));
    KeyValue::setValue(record, idKey, id);
}
