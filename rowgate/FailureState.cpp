#include "FailureState.h"

#include <sqlite3.h>

void FailureState::note(int extendedCode, const QString &message)
{
    m_code = extendedCode;
    m_message = message;
    m_failedSinceRead = true;
    const int primary = extendedCode & 0xff;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)
        m_damaged = true;
}
