#pragma once

#include <Decimal.h>
#include <DocType.h>
#include <MoneyDocument.h>

#include <QDateTime>
#include <QString>

// A money document as a line of an employee's or an account's statement shows it, read by
// position (no record: a statement of a busy account reads thousands). Sums and balances are
// rounded half to even to the cent, as the document's record reads them.
struct StatementDocument
{
    qint64 id = 0;
    DocType kind;
    qint64 number = 0;
    QDateTime date;
    Decimal sum;
    Decimal convertedSum;
    qint64 accountFromID = 0;
    qint64 accountToID = 0;
    qint64 expendID = 0;
    // The balances stored on the document: each as it was before this posting.
    Decimal accountFromBalance;
    Decimal accountToBalance;
    Decimal managerBalance;
    QString expendName;

    QString journalName() const { return MoneyDocument::journalNameOf(kind, number, expendName); }
};
