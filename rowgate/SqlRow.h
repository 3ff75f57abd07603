#pragma once

#include <QString>

struct sqlite3_stmt;

// One result row of a report's own statement (Connector::selectRows), read by column position.
// It is valid only inside the row callback; NULL reads as 0, 0.0 or "".
class SqlRow
{
public:
    explicit SqlRow(sqlite3_stmt *statement) : m_statement(statement) {}

    qint64 integer(int column) const;
    double real(int column) const;
    QString text(int column) const;
    bool isNull(int column) const;

private:
    sqlite3_stmt *m_statement;
};
