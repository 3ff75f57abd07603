#include "AccountSteps.h"

#include "Account.h"
#include "MoneyDocument.h"
#include "PostingRun.h"
#include "PostingTexts.h"

using PostingTexts::tr;

namespace {

void mirror(Account *held, const Account &stored)
{
    if (held && held->id() == stored.id())
        held->setInnerBalance(stored.innerBalance());
}

} // namespace

bool AccountSteps::checkAccountBalance(PostingRun &run)
{
    const MoneyDocument &document = run.money();
    const std::unique_ptr<Account> account =
        run.readTarget<Account>(document.accountFromID(), tr("Failed to check account balance.\n"));
    if (!account)
        return false;
    if (account->innerBalance() < document.innerDocSum()) {
        run.append(tr("Have not enough money on account '") + account->name() + tr("'. Need: ") +
                   PostingTexts::number(document.docSum()) + tr(" Have: ") +
                   PostingTexts::number(account->balance()) + "\n");
        return false;
    }
    return true;
}

bool AccountSteps::minusMoneyFromAccount(PostingRun &run)
{
    MoneyDocument &document = run.money();
    const QString failure = tr("Failed to subtract doc sum from account balance.\n");
    const std::unique_ptr<Account> account = run.readTarget<Account>(document.accountFromID(), failure);
    if (!account)
        return false;
    document.setInnerAccountFromBalance(account->innerBalance().rounded(document.decimalHandler()));
    account->setInnerBalance(
        (account->innerBalance() - document.innerDocSum()).rounded(document.decimalHandler()));
    if (!run.store().update(*account))
        return run.fail(failure);
    mirror(document.accountFrom(), *account);
    return true;
}

bool AccountSteps::plusMoneyToAccount(PostingRun &run)
{
    MoneyDocument &document = run.money();
    const QString failure = tr("Failed to add doc sum to account balance.\n");
    const std::unique_ptr<Account> account = run.readTarget<Account>(document.accountToID(), failure);
    if (!account)
        return false;
    document.setInnerAccountToBalance(account->innerBalance().rounded(document.decimalHandler()));
    Decimal received = document.innerDocSum();
    if (run.kind() == DocType::InnerTransaction) {
        document.setInnerConvertedSum(run.inputs().docSumTo().rounded(document.decimalHandler()));
        received = document.innerConvertedSum();
    }
    account->setInnerBalance((account->innerBalance() + received).rounded(document.decimalHandler()));
    if (!run.store().update(*account))
        return run.fail(failure);
    mirror(document.accountTo(), *account);
    return true;
}
