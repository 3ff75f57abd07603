#include "SqlRow.h"

#include "SqlValues.h"

#include <sqlite3.h>

qint64 SqlRow::integer(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

double SqlRow::real(int column) const
{
    return sqlite3_column_double(m_statement, column);
}

QString SqlRow::text(int column) const
{
    return SqlValues::columnText(m_statement, column);
}

bool SqlRow::isNull(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}
