#pragma once

#include <Decimal.h>

class PostingRun;

// Counterparty and employee balances. The balance is read afresh inside the transaction, its
// value before the change recorded on the document, the change stored and mirrored into the
// record the document holds. Product and fixed-asset documents also get their amount left to
// pay, offset by the counterparty's earlier balance.
class BalanceSteps
{
public:
    static bool changeContragentBalance(PostingRun &run);
    static bool changeEmployeeBalance(PostingRun &run);

private:
    static void changeByMoneyDocument(PostingRun &run, class Contragent &contragent);
    static void changeByGoodsDocument(PostingRun &run, class Contragent &contragent, const Decimal &before);
};
