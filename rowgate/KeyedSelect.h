#pragma once

#include "ColumnPlacement.h"

#include <QList>
#include <QString>

#include <functional>

class Connector;
struct sqlite3_stmt;

// The rows of one table whose key column holds one of a set of keys, read with the keys bound:
// one key as "col=?", more in chunks "col IN (?,…)" below SQLite's limit on bound variables.
// Chunks come in a few fixed sizes (places left over stay NULL and match nothing), so the
// connector keeps few statement texts.
class KeyedSelect
{
public:
    // The row's columns are found through the placement kept with its statement.
    using RowHandler = std::function<void(qint64 key, sqlite3_stmt *row, ColumnPlacement &placement)>;

    KeyedSelect(Connector &connector, const QString &table, const QString &column);

    // Hands every matching row to onRow with its key; false when a statement could not be made
    // or stopped short (the connector has noted why).
    bool run(const QList<qint64> &keys, const RowHandler &onRow);

private:
    // The statement's parameters 1..count are the keys.
    bool runBound(const QString &text, const qint64 *keys, qsizetype count, const RowHandler &onRow);
    int placesFor(qsizetype count) const;

    Connector &m_connector;
    QString m_table;
    QString m_column;
};
