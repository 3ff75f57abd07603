#pragma once

#include <Decimal.h>
#include <DocType.h>
#include <MoneyDocument.h>

#include <QString>

// A money document as a line of an employee's or an account's statement shows it, read by
// position (no record: a statement of a busy account reads tens of thousands). Sums are rounded
// half to even to the cent, as the document's record reads them; the converted sum is read only
// for a transfer, the one kind that books it. The balances stored on the document stay out: only
// the first document's is ever needed.
struct StatementDocument
{
    qint64 id = 0;
    DocType kind;
    qint64 number = 0;
    // Seconds since 1970, UTC.
    qint64 date = 0;
    Decimal sum;
    Decimal convertedSum;
    qint64 accountFromID = 0;
    qint64 accountToID = 0;
    qint64 expendID = 0;
    QString expendName;

    QString journalName() const { return MoneyDocument::journalNameOf(kind, number, expendName); }
};
