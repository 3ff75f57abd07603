#pragma once

#include <DocType.h>

#include <QString>

// The side on which both counterparty reports book a document: purchases from the
// counterparty, its payments to us and its returns are credit ("+"), every other kind debit.
namespace ContragentBooking {

bool isCredit(DocType kind);
bool isCredit(qint64 docTypeID);
// The kinds a statement line shows under "-" (its other kinds show no sum there).
bool isShownAsDebit(DocType kind);

// The figures both reports show, by column identifier.
inline const QString startSaldo = QStringLiteral("startSaldo");
inline const QString debit = QStringLiteral("debit");
inline const QString credit = QStringLiteral("credit");
inline const QString finishSaldo = QStringLiteral("finishSaldo");

} // namespace ContragentBooking
