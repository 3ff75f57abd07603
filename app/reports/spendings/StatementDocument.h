#pragma once

#include <MoneyDocument.h>
#include <StatementDocumentLine.h>

#include <QString>

// A money document as a line of an employee's or an account's statement shows it. The converted
// sum (to the cent) is read only for a transfer, the one kind that books it; the balances stored
// on the document stay out: only the first document's is ever needed.
struct StatementDocument : StatementDocumentLine
{
    Decimal convertedSum;
    qint64 accountFromID = 0;
    qint64 accountToID = 0;
    qint64 expendID = 0;
    QString expendName;

    QString journalName() const { return MoneyDocument::journalNameOf(kind, number, expendName); }
};
