#pragma once

class PostingRun;

// The money documents' account steps: enough money on the source account, the sum off the
// source account, the sum (a transfer: the amount received) onto the target account. Each
// balance is read afresh inside the transaction and the stored value mirrored into the
// account the document holds.
class AccountSteps
{
public:
    static bool checkAccountBalance(PostingRun &run);
    static bool minusMoneyFromAccount(PostingRun &run);
    static bool plusMoneyToAccount(PostingRun &run);
};
