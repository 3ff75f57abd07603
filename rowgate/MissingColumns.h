#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaObject>
#include <QSet>
#include <QStringList>

class Connector;

// The mapped columns an open project's tables lack. Such a column reads as the record's initial
// value (records are read by column name), so a 0 shown for it is no figure of the file: the
// program says which columns are missing when the project opens.
namespace MissingColumns {

// "table.column" for every mapped column (the id included) of the record classes that their
// table in the open file does not hold, in mapping order; a table the file lacks altogether is the
// open check's to refuse and is left out. A column is held when the reader finds it: its name
// matched as SQLite matches names (SqlName), so `Balance` holds `balance`.
QStringList find(Connector &connector, const QList<const QMetaObject *> &recordClasses);

// The file's columns of the table by their `SqlName` keys; none when the file lacks the table.
QSet<QByteArray> columnsOf(Connector &connector, const QString &table);

} // namespace MissingColumns
