#pragma once

#include "ColumnPlacement.h"
#include "MappingList.h"
#include "PropertyCall.h"

#include <QByteArray>
#include <QHash>
#include <QMetaProperty>
#include <QVector>

#include <memory>

class QObject;
class RepeatedTexts;
struct QMetaObject;
struct sqlite3_stmt;

// A mapping list's columns resolved to one record class's properties, once per class: rows
// are then read into and bound from records by property index, with typed calls where the
// property holds the column's own type (64-bit integer, double, flag, text) and through
// QVariant otherwise. A field whose property is missing makes every read and write refuse.
//
// A row is read by its columns' names, never by their places in the table: a file whose table
// lacks a mapped column, holds one more or holds them in another order reads each value into its
// own property (a field the row lacks keeps the record's own value; a row without its id is no
// record).
class RecordColumns
{
public:
    // Whose columns a statement gives: a table's own (the connector's selections), read by name
    // alone, or those a caller's whole statement lists, where a column without a mapped name (a
    // sum, a literal, another table's column) fills the field at its place, unless a column of
    // that field's name is there too; a column of the record's own table is read by name alone.
    enum class Source { Table, WholeStatement };

    RecordColumns(const QMetaObject &recordClass, const MappingList &mapping);

    // False (nothing written) when a column has no writable property or the row has no id.
    bool fill(QObject &record, sqlite3_stmt *statement, ColumnPlacement &placement, Source source,
              RepeatedTexts &texts) const;
    // A new record of the class filled from the statement's row; nothing when it cannot be.
    std::unique_ptr<QObject> newRecord(sqlite3_stmt *statement, ColumnPlacement &placement,
                                       RepeatedTexts &texts, Source source = Source::Table) const;
    // Parameters 1..n in field order.
    bool bind(sqlite3_stmt *statement, const QObject &record) const;
    // Parameters 1..n from the fields at those indexes.
    bool bindFields(sqlite3_stmt *statement, const QObject &record, const QList<int> &fields) const;

    qint64 id(const QObject &record) const;
    bool setId(QObject &record, qint64 id) const;

private:
    enum class Native { None, Integer, Real, Bool, Text };

    struct Column
    {
        QMetaProperty property;
        int index = -1;
        ColumnKind kind = ColumnKind::Real;
        Native native = Native::None;
        bool writable = false;
        PropertyCall call;
    };

    static Column resolve(const QMetaObject &recordClass, const QString &name, ColumnKind kind);
    // The placement of the statement's columns for this class, found again when it is not its.
    const ColumnPlacement &placed(sqlite3_stmt *statement, ColumnPlacement &placement, Source source) const;
    void place(sqlite3_stmt *statement, Source source, ColumnPlacement &placement) const;
    // 0 for the id, i + 1 for field i, -1 for a name no field is stored under.
    int slotNamed(const char *columnName) const;
    // The result column is a column of the mapping list's table.
    bool isOwnTables(sqlite3_stmt *statement, int position) const;
    // Columns whose property is not of the column's own type, kept apart from the typed ones.
    static bool readThroughVariant(QObject &record, const Column &column, sqlite3_stmt *statement,
                                   int position);
    static bool bindOne(sqlite3_stmt *statement, int position, const QObject &record, const Column &column);

    const QMetaObject &m_class;
    int m_constructor = -1;          // the plain constructor's index
    int m_storedRowConstructor = -1; // the one taking a StoredRow, preferred
    Column m_id;
    QVector<Column> m_fields;
    QByteArray m_table;             // SqlName::key
    QHash<QByteArray, int> m_slots; // SqlName::key of a column name -> slot
    quint64 m_serial = 0;           // tells placements found for this reader from others
    bool m_fillable = false;        // every column has a property that can be written
};
