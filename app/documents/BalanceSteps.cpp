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
double purchaseLeftToPay(double amount, double before)
{
    if (before >= 0)
        return amount;
    if (before > -amount)
        return amount + before;
    return 0;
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

void BalanceSteps::changeByGoodsDocument(PostingRun &run, Contragent &contragent, double before)
{
    DocumentModel &document = run.document();
    const DocType kind = run.kind();
    // The amount as the form shows it now: the product editor's amount due, the fixed-asset sum.
    const double amount =
        run.family() == PostingFamily::Product ? run.inputs().balanceDue() : run.inputs().docSum();
    if (isPurchase(kind)) {
        contragent.addToBalance(amount);
        document.setLeftToPay(purchaseLeftToPay(amount, before));
    } else if (isSale(kind)) {
        contragent.subtractFromBalance(amount);
        const double sum = document.docSum();
        if (before >= sum)
            document.setLeftToPay(0);
        else if (before > 0)
            document.setLeftToPay(sum - before);
        else
            document.setInnerLeftToPay(document.innerDocSum());
    }
}

bool BalanceSteps::changeContragentBalance(PostingRun &run)
{
    DocumentModel &document = run.document();
    const QString failure = run.family() == PostingFamily::Money
                                ? tr("Failed to update contragent balance.\n")
                                : tr("Failed to change contragent's balance.\n");
    std::unique_ptr<Contragent> contragent =
        document.contragentID() == 0 ? nullptr : run.store().read<Contragent>(document.contragentID());
    if (!contragent)
        return run.fail(failure);
    const double before = contragent->balance();
    document.setContragentBalance(before);
    if (run.family() == PostingFamily::Money)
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
    std::unique_ptr<Manager> employee =
        document.employeeID() == 0 ? nullptr : run.store().read<Manager>(document.employeeID());
    if (!employee)
        return run.fail(failure);
    document.setManagerBalance(employee->balance());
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
