#pragma once

#include <QString>
#include <QStringList>

struct sqlite3;

// The statements run on a connection while one of these lives, and SQLite's plans for them
// (EXPLAIN QUERY PLAN): tells a read that walks a whole table from one that searches an index.
class StatementPlans
{
public:
    // The tables that grow with the documents.
    static const QStringList &documentTables();

    explicit StatementPlans(sqlite3 *db);
    ~StatementPlans();
    StatementPlans(const StatementPlans &) = delete;
    StatementPlans &operator=(const StatementPlans &) = delete;

    // Each statement once, in the order first run.
    const QStringList &statements() const { return m_statements; }
    // The plan lines of the statements that walk every row of one of the tables (by itself or
    // through an index), each as "<plan line>  in: <statement>".
    QStringList fullScans(const QStringList &tables = documentTables()) const;
    // Every statement followed by its plan lines.
    QString printed() const;
    // SQLite's plan of the statement, one line per step.
    QStringList planOf(const QString &sql) const;

private:
    static int record(unsigned kind, void *context, void *statement, void *text);

    sqlite3 *m_db;
    QStringList m_statements;
};
