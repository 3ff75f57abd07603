#include "SqliteHandles.h"

#include <sqlite3.h>

void DatabaseCloser::operator()(sqlite3 *db) const
{
    // close_v2 defers the close until the last statement is finalised instead of failing.
    sqlite3_close_v2(db);
}

void StatementFinalizer::operator()(sqlite3_stmt *statement) const
{
    sqlite3_finalize(statement);
}
