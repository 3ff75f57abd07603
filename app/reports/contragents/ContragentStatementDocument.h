#pragma once

#include <StatementDocumentLine.h>

#include <QString>

// A confirmed document as a line of a counterparty's statement shows it: besides its own figures,
// the counterparty's balance stored on it (as it was before this posting, rounded to the cent as
// the record reads it) and its journal name with the asset or spending item named.
struct ContragentStatementDocument : StatementDocumentLine
{
    Decimal contragentBalance;
    QString journalName;
};
