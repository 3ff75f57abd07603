#pragma once

#include "MappingList.h"
#include "PropertyCall.h"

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
class RecordColumns
{
public:
    RecordColumns(const QMetaObject &recordClass, const MappingList &mapping);

    // Column 0 is the id, field i is column i + 1; false (nothing written) when a column has no
    // writable property.
    bool fill(QObject &record, sqlite3_stmt *statement, RepeatedTexts &texts) const;
    // A new record of the class filled from the statement's row; nothing when it cannot be.
    std::unique_ptr<QObject> newRecord(sqlite3_stmt *statement, RepeatedTexts &texts) const;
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
    // Columns whose property is not of the column's own type, kept apart from the typed ones.
    static bool readThroughVariant(QObject &record, const Column &column, sqlite3_stmt *statement,
                                   int position);
    static bool bindOne(sqlite3_stmt *statement, int position, const QObject &record, const Column &column);

    const QMetaObject &m_class;
    int m_constructor = -1;          // the plain constructor's index
    int m_storedRowConstructor = -1; // the one taking a StoredRow, preferred
    Column m_id;
    QVector<Column> m_fields;
    bool m_fillable = false; // every column has a property that can be written
};
