#pragma once

#include <Decimal.h>
#include <DocType.h>

// What a statement shows of any document it lists, read by position (no record: a statement of a
// busy account or counterparty reads tens of thousands). The sum is rounded half to even to the
// cent, as the document's record reads it.
struct StatementDocumentLine
{
    qint64 id = 0;
    DocType kind;
    qint64 number = 0;
    // Seconds since 1970, UTC.
    qint64 date = 0;
    Decimal sum;
};
