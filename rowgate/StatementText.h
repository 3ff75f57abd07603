#pragma once

#include "MappingList.h"

#include <QString>

#include <optional>

// The texts of the connector's statements. Every value travels as a bound parameter ("?");
// only table and column names from the mapping lists are written into the text.
namespace StatementText {

// "CREATE TABLE IF NOT EXISTS t (id INTEGER PRIMARY KEY, a TEXT DEFAULT 'x', b INTEGER)";
// nothing when a field has no column name.
std::optional<QString> createTable(const MappingList &mapping);

QString selectById(const QString &table); // SELECT * FROM t WHERE id=?
QString deleteById(const QString &table); // DELETE FROM t WHERE id=?
// INSERT INTO t ( a, b) VALUES (?,?); for a table other columns name by id, the id is given:
// one above the largest whole number its own ids and those columns hold (a value that is no
// number is passed over, a real counts as the whole number at or below it), chosen by the
// statement itself, so no other connection's insert comes between the choice and the row. Where
// the largest 64-bit number is held, the one above the largest number below it; with that one
// held too, the statement fails with SQLITE_MISMATCH (the id it gives is a text) and stores nothing.
QString insert(const MappingList &mapping);
QString update(const MappingList &mapping); // UPDATE t SET a=?, b=? WHERE id=?

// The free selection: all rows, the table's select with a tail, or a whole statement.
QString freeSelect(const QString &table, const std::optional<QString> &sql, bool absoluteFree);

// The rows whose column holds one key, "SELECT * FROM t WHERE c=?", or one of `places` keys,
// "SELECT *, c FROM t WHERE c IN (?,…)" (the key again as the last column).
QString selectWhereEquals(const QString &table, const QString &column);
QString selectWhereIn(const QString &table, const QString &column, int places);

} // namespace StatementText
