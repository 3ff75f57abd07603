#pragma once

#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

// How a mapped column is read and written: "INTEGER", "TEXT" and "BOOL" exactly, anything
// else is a real number.
enum class ColumnKind { Integer, Text, Bool, Real };

// The typed column reads and parameter binding of the connector, in one place.
namespace SqlValues {

ColumnKind kindOf(const QString &declaredType);

// The value a record property receives from a column: 64-bit integers, UTF-8 text (empty for
// NULL or malformed bytes), flags and doubles; NULL reads as 0, "", false or 0.0.
QVariant columnValue(sqlite3_stmt *statement, int column, ColumnKind kind);
qint64 columnId(sqlite3_stmt *statement, int column);
// The column as UTF-8 text; empty for NULL or malformed bytes.
QString columnText(sqlite3_stmt *statement, int column);
// Bytes as UTF-8 text; empty for malformed bytes.
QString utf8Text(const char *bytes, int size);

// A property value prepared for a column of the given kind.
QVariant forColumn(const QVariant &value, ColumnKind kind);
// Whether two values are one stored value of a column of the given kind, each taken as the
// column reads it: a whole number equals the same real, a number kept as text its value.
bool sameValue(const QVariant &a, const QVariant &b, ColumnKind kind);

// Binds by the value's own type: texts as text, as typed, integers and flags as 64-bit
// integers, other numbers as doubles (bindDouble), anything else as NULL.
bool bindValue(sqlite3_stmt *statement, int position, const QVariant &value);
// A number that is not finite or beyond StoredNumber::limit is refused (false, nothing bound):
// SQLite would store NaN as NULL, and a double that large no longer keeps the cent.
bool bindDouble(sqlite3_stmt *statement, int position, double value);
// Texts are bound as typed: a single quote stays a single quote.
bool bindText(sqlite3_stmt *statement, int position, const QString &text);

// The one check of SQLite results: true when the result is the expected one; otherwise the
// message is recorded in the "tarvik.rowgate" logging category.
bool check(int result, int expected, sqlite3 *db, const char *what);

} // namespace SqlValues
