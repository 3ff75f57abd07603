#include "BalanceSteps.h"

#include "Contragent.h"
#include "Manager.h"
#include "MoneyDocument.h"
#include "PostingRun.h"
#include "PostingTexts.h"

using PostingTexts::tr;

namespace {

bool isPurchase(DocType kind)
{
    return kind == DocType::BuyProduct || kind == DocType::Return || kind == DocType::BuyProperty;
}

bool isSale(DocType kind)
{
    return kind == DocType::SellProduct || kind == DocType::SellIntangibles || kind == DocType::SellProperty;
}

// What a purchase of `amount` still owes once the counterparty's debt `before` is offset.
Decimal purchaseLeftToPay(const Decimal &amount, const Decimal &before)
{
    if (before >= Decimal())
        return amount;
    if (before > -amount)
        return amount + before;
    return Decimal();
}

// What a sale of `sum` leaves to pay once the counterparty's credit `before` is used.
Decimal saleLeftToPay(const Decimal &sum, const Decimal &before, const DecimalHandler &handler)
{
    if (before >= sum)
        return Decimal();
    if (before > Decimal())
        return (sum - before).rounded(handler);
    return sum;
}

} // namespace

void BalanceSteps::changeByMoneyDocument(PostingRun &run, Contragent &contragent)
{
    const DocumentModel &document = run.document();
    const Decimal sum = document.innerDocSum();
    const Decimal changed = run.kind() == DocType::MoneyFromContragent ? contragent.innerBalance() + sum
                                                                       : contragent.innerBalance() - sum;
    contragent.setInnerBalance(changed.rounded(document.decimalHandler()));
}

void BalanceSteps::changeByGoodsDocument(PostingRun &run, Contragent &contragent, const Decimal &before)
{
    DocumentModel &document = run.document();
    const DocType kind = run.kind();
    const DecimalHandler &handler = document.decimalHandler();
    // The document's sum, which the posting took from the form (amount due, fixed-asset sum).
    const Decimal amount = document.innerDocSum();
    if (isPurchase(kind)) {
        contragent.addToBalance(amount);
        document.setInnerLeftToPay(purchaseLeftToPay(amount, before).rounded(handler));
    } else if (isSale(kind)) {
        contragent.subtractFromBalance(amount);
        document.setInnerLeftToPay(saleLeftToPay(document.innerDocSum(), before, handler));
    }
}

bool BalanceSteps::changeContragentBalance(PostingRun &run)
{
    DocumentModel &document = run.document();
    const QString failure = run.family() == DocType::Family::Money
                                ? tr("Failed to update contragent balance.\n")
                                : tr("Failed to change contragent's balance.\n");
    std::unique_ptr<Contragent> contragent = run.readTarget<Contragent>(document.contragentID(), failure);
    if (!contragent)
        return false;
    const Decimal before = contragent->innerBalance();
    document.setInnerContragentBalance(before.rounded(document.decimalHandler()));
    if (run.family() == DocType::Family::Money)
        changeByMoneyDocument(run, *contragent);
    else
        changeByGoodsDocument(run, *contragent, before);
    if (!run.store().update(*contragent))
        return run.fail(failure);
    if (document.contragent() && document.contragent()->id() == contragent->id())
        document.contragent()->setInnerBalance(contragent->innerBalance());
    return true;
}

bool BalanceSteps::changeEmployeeBalance(PostingRun &run)
{
    MoneyDocument &document = run.money();
    if (document.divident())
        return true;
    const QString failure = tr("Failed to update employee balance.\n");
    std::unique_ptr<Manager> employee = run.readTarget<Manager>(document.employeeID(), failure);
    if (!employee)
        return false;
    document.setInnerManagerBalance(employee->innerBalance().rounded(document.decimalHandler()));
    const Decimal sum = document.innerDocSum();
    const Decimal changed = run.kind() == DocType::MoneyFromEmployee ? employee->innerBalance() + sum
                                                                     : employee->innerBalance() - sum;
    employee->setInnerBalance(changed.rounded(document.decimalHandler()));
    if (!run.store().update(*employee))
        return run.fail(failure);
    if (document.employee() && document.employee()->id() == employee->id())
        document.employee()->setInnerBalance(employee->innerBalance());
    return true;
}
