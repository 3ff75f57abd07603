#include "RecordColumns.h"

#include "RepeatedTexts.h"
#include "SqlName.h"
#include "SqlValues.h"
#include "StoredRow.h"

#include <QMetaObject>
#include <QObject>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>

namespace {

quint64 nextSerial()
{
    static std::atomic<quint64> serial{0};
    return ++serial;
}

} // namespace

RecordColumns::RecordColumns(const QMetaObject &recordClass, const MappingList &mapping)
    : m_class(recordClass), m_id(resolve(recordClass, QStringLiteral("id"), ColumnKind::Integer)),
      m_serial(nextSerial())
{
    for (int i = 0; i < recordClass.constructorCount(); ++i) {
        const QMetaMethod constructor = recordClass.constructor(i);
        if (constructor.parameterCount() == 0 && m_constructor < 0)
            m_constructor = i;
        else if (constructor.parameterCount() == 1 &&
                 constructor.parameterMetaType(0) == QMetaType::fromType<StoredRow>())
            m_storedRowConstructor = i;
    }
    m_fields.reserve(mapping.fields.size());
    m_table = SqlName::key(mapping.table);
    m_slots.insert(QByteArrayLiteral("id"), 0);
    for (const FieldEntry &field : mapping.fields) {
        m_fields.append(resolve(recordClass, field.name, field.kind));
        // The first field of a name takes its column.
        const QByteArray column = SqlName::key(field.fieldName);
        if (!column.isEmpty() && !m_slots.contains(column))
            m_slots.insert(column, static_cast<int>(m_fields.size()));
    }
    // A column no property takes fails every read of the class, decided here once.
    const auto takes = [](const Column &column) { return column.index >= 0 && column.writable; };
    m_fillable = takes(m_id) && std::all_of(m_fields.cbegin(), m_fields.cend(), takes);
}

RecordColumns::Column RecordColumns::resolve(const QMetaObject &recordClass, const QString &name,
                                             ColumnKind kind)
{
    Column column;
    column.kind = kind;
    column.index = recordClass.indexOfProperty(name.toUtf8().constData());
    if (column.index < 0)
        return column;
    column.property = recordClass.property(column.index);
    column.writable = column.property.isWritable();
    column.call = PropertyCall::of(column.property);
    if (!column.call.isValid())
        return column; // reached through QVariant only
    const QMetaType type = column.property.metaType();
    if (kind == ColumnKind::Integer && type == QMetaType::fromType<qint64>())
        column.native = Native::Integer;
    else if (kind == ColumnKind::Real && type == QMetaType::fromType<double>())
        column.native = Native::Real;
    else if (kind == ColumnKind::Bool && type == QMetaType::fromType<bool>())
        column.native = Native::Bool;
    else if (kind == ColumnKind::Text && type == QMetaType::fromType<QString>())
        column.native = Native::Text;
    return column;
}

bool RecordColumns::fill(QObject &record, sqlite3_stmt *statement, ColumnPlacement &placement, Source source,
                         RepeatedTexts &texts) const
{
    // Here rather than a member function, so the library's calls do not go through its own
    // exported symbol for every column of every row.
    const auto read = [&](const Column &column, int position) {
        switch (column.native) {
        case Native::Integer:
            return column.call.write<qint64>(record, sqlite3_column_int64(statement, position));
        case Native::Real:
            return column.call.write<double>(record, sqlite3_column_double(statement, position));
        case Native::Bool:
            return column.call.write<bool>(record, sqlite3_column_int64(statement, position) != 0);
        case Native::Text:
            return column.call.write<QString>(record, texts.text(statement, position));
        case Native::None:
            break;
        }
        return readThroughVariant(record, column, statement, position);
    };
    const ColumnPlacement &found = placed(statement, placement, source);
    if (!m_fillable || !found.hasId)
        return false;
    const Column *fields = m_fields.constData();
    for (const ColumnPlacement::Place &place : found.places) {
        if (!read(place.slot == 0 ? m_id : fields[place.slot - 1], place.position))
            return false;
    }
    return true;
}

const ColumnPlacement &RecordColumns::placed(sqlite3_stmt *statement, ColumnPlacement &placement,
                                             Source source) const
{
    // SQLite prepares a kept statement anew when a table changed under it; a "SELECT *" then
    // gives other columns.
    const int prepares = sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_REPREPARE, 0);
    const bool whole = source == Source::WholeStatement;
    if (placement.reader != m_serial || placement.prepares != prepares || placement.wholeStatement != whole) {
        place(statement, source, placement);
        placement.reader = m_serial;
        placement.prepares = prepares;
        placement.wholeStatement = whole;
    }
    return placement;
}

void RecordColumns::place(sqlite3_stmt *statement, Source source, ColumnPlacement &placement) const
{
    const int count = sqlite3_column_count(statement);
    const int slotCount = static_cast<int>(m_fields.size()) + 1;
    QVector<int> positionOf(slotCount, -1);
    QVector<bool> taken(count, false);
    for (int position = 0; position < count; ++position) {
        const int slot = slotNamed(sqlite3_column_name(statement, position));
        if (slot >= 0 && positionOf[slot] < 0) {
            positionOf[slot] = position;
            taken[position] = true;
        }
    }
    // A caller's whole statement keeps the places of the columns no name placed, but a column
    // of the record's own table is that table's, wherever the caller put it.
    if (source == Source::WholeStatement) {
        for (int position = 0; position < std::min(count, slotCount); ++position) {
            if (!taken[position] && positionOf[position] < 0 && !isOwnTables(statement, position))
                positionOf[position] = position;
        }
    }
    placement.places.clear();
    for (int slot = 0; slot < slotCount; ++slot) {
        if (positionOf[slot] >= 0)
            placement.places.append({positionOf[slot], slot});
    }
    placement.hasId = positionOf[0] >= 0;
}

bool RecordColumns::isOwnTables(sqlite3_stmt *statement, int position) const
{
    const char *table = sqlite3_column_table_name(statement, position);
    return table && SqlName::key(table) == m_table;
}

int RecordColumns::slotNamed(const char *columnName) const
{
    if (!columnName)
        return -1;
    return m_slots.value(SqlName::key(columnName), -1);
}

std::unique_ptr<QObject> RecordColumns::newRecord(sqlite3_stmt *statement, ColumnPlacement &placement,
                                                  RepeatedTexts &texts, Source source) const
{
    if (!m_fillable)
        return nullptr;
    // The constructor found once, not looked up by its signature for every row.
    QObject *made = nullptr;
    StoredRow row;
    void *arguments[] = {&made, &row};
    if (m_storedRowConstructor >= 0)
        m_class.static_metacall(QMetaObject::CreateInstance, m_storedRowConstructor, arguments);
    else if (m_constructor >= 0)
        m_class.static_metacall(QMetaObject::CreateInstance, m_constructor, arguments);
    std::unique_ptr<QObject> record(made);
    if (!record || !fill(*record, statement, placement, source, texts))
        return nullptr;
    return record;
}

bool RecordColumns::readThroughVariant(QObject &record, const Column &column, sqlite3_stmt *statement,
                                       int position)
{
    return column.property.write(&record, SqlValues::columnValue(statement, position, column.kind));
}

bool RecordColumns::bind(sqlite3_stmt *statement, const QObject &record) const
{
    for (qsizetype i = 0; i < m_fields.size(); ++i) {
        if (!bindOne(statement, static_cast<int>(i + 1), record, m_fields.at(i)))
            return false;
    }
    return true;
}

bool RecordColumns::bindFields(sqlite3_stmt *statement, const QObject &record, const QList<int> &fields) const
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (!bindOne(statement, static_cast<int>(i + 1), record, m_fields.at(fields.at(i))))
            return false;
    }
    return true;
}

bool RecordColumns::bindOne(sqlite3_stmt *statement, int position, const QObject &record,
                            const Column &column)
{
    if (column.index < 0 || !column.property.isReadable())
        return false;
    int result = SQLITE_OK;
    switch (column.native) {
    case Native::Integer:
        result = sqlite3_bind_int64(statement, position, column.call.read<qint64>(record));
        break;
    case Native::Real:
        return SqlValues::bindDouble(statement, position, column.call.read<double>(record));
    case Native::Bool:
        result = sqlite3_bind_int64(statement, position, column.call.read<bool>(record) ? 1 : 0);
        break;
    case Native::Text:
        return SqlValues::bindText(statement, position, column.call.read<QString>(record));
    case Native::None: {
        const QVariant value = column.property.read(&record);
        return value.isValid() &&
               SqlValues::bindValue(statement, position, SqlValues::forColumn(value, column.kind));
    }
    }
    return SqlValues::check(result, SQLITE_OK, sqlite3_db_handle(statement), "bind");
}

qint64 RecordColumns::id(const QObject &record) const
{
    if (m_id.native == Native::Integer && m_id.property.isReadable())
        return m_id.call.read<qint64>(record);
    return m_id.index < 0 ? 0 : m_id.property.read(&record).toLongLong();
}

bool RecordColumns::setId(QObject &record, qint64 id) const
{
    if (m_id.index < 0 || !m_id.property.isWritable())
        return false;
    if (m_id.native == Native::Integer)
        return m_id.call.write<qint64>(record, id);
    return m_id.property.write(&record, id);
}
