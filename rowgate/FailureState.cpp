#include "FailureState.h"

#include <sqlite3.h>

#include <cerrno>

bool FailureState::isMissingSchema(int extendedCode, const QString &message)
{
    if ((extendedCode & 0xff) != SQLITE_ERROR)
        return false;
    // A missing table is the open check's to find (Connector::setRequiredTables).
    for (const char *words : {"no such column", "has no column named"}) {
        if (message.contains(QLatin1String(words)))
            return true;
    }
    return false;
}

bool FailureState::missesSchema() const
{
    return isMissingSchema(m_code, m_message);
}

void FailureState::note(int extendedCode, const QString &message, int systemError)
{
    m_code = extendedCode;
    m_message = message;
    m_refusal.clear();
    m_failedSinceRead = true;
    const int primary = extendedCode & 0xff;
    // SQLite keeps the last system error of the connection; it tells the cause of an I/O failure
    // only.
    m_systemError = primary == SQLITE_FULL ? ENOSPC : primary == SQLITE_IOERR ? systemError : 0;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)
        m_damaged = true;
}
