#pragma once

#include <DocType.h>

// The side on which both counterparty reports book a document: purchases from the
// counterparty, its payments to us and its returns are credit ("+"), every other kind debit.
namespace ContragentBooking {

bool isCredit(DocType kind);
bool isCredit(qint64 docTypeID);
// The kinds a statement line shows under "-" (its other kinds show no sum there).
bool isShownAsDebit(DocType kind);

} // namespace ContragentBooking
