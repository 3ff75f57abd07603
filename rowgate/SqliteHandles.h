#pragma once

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

// Owners of SQLite's handles, so that no path leaks a connection or a statement.
struct DatabaseCloser
{
    void operator()(sqlite3 *db) const;
};

struct StatementFinalizer
{
    void operator()(sqlite3_stmt *statement) const;
};

using DatabaseHandle = std::unique_ptr<sqlite3, DatabaseCloser>;
using StatementHandle = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;
