#include "RepeatedTexts.h"

#include "SqlValues.h"

#include <sqlite3.h>

QString RepeatedTexts::text(sqlite3_stmt *statement, int column)
{
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
    const int size = bytes ? sqlite3_column_bytes(statement, column) : 0;
    if (size == 0 || !isAscii(bytes, size))
        return SqlValues::columnText(statement, column);
    if (column >= m_last.size())
        m_last.resize(column + 1);
    QString &last = m_last[column];
    if (last.size() != size || QLatin1StringView(bytes, size) != last)
        last = QString::fromLatin1(bytes, size);
    return last;
}

bool RepeatedTexts::isAscii(const char *bytes, int size)
{
    for (int i = 0; i < size; ++i) {
        if (static_cast<unsigned char>(bytes[i]) >= 0x80)
            return false;
    }
    return true;
}
