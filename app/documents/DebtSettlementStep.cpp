#include "DebtSettlementStep.h"

#include "Contragent.h"
#include "PostingRun.h"
#include "ProductDocument.h"
#include "PropertyDocument.h"

#include <algorithm>

namespace {

constexpr DocType salesKinds[2] = {DocType::SellProduct, DocType::SellIntangibles};
constexpr DocType purchaseKinds[2] = {DocType::BuyProduct, DocType::Return};

// Money settles its whole sum; goods settle only the counterparty's opposite debt, and no more.
bool settlesSales(DocType kind)
{
    return kind == DocType::MoneyFromContragent || kind == DocType::BuyProduct || kind == DocType::Return ||
           kind == DocType::BuyProperty;
}

Decimal freshBalance(const PostingRun &run)
{
    const qint64 id = run.document().contragentID();
    const std::unique_ptr<Contragent> contragent = id == 0 ? nullptr : run.store().read<Contragent>(id);
    return contragent ? contragent->innerBalance() : Decimal();
}

} // namespace

std::optional<DebtSettlementStep::Plan> DebtSettlementStep::planFor(const PostingRun &run)
{
    const DocType kind = run.kind();
    const bool sales = settlesSales(kind);
    Plan plan{Decimal(),
              {sales ? salesKinds[0] : purchaseKinds[0], sales ? salesKinds[1] : purchaseKinds[1]},
              sales ? DocType::SellProperty : DocType::BuyProperty};
    if (run.family() == PostingFamily::Money) {
        plan.amount = run.document().innerDocSum();
        return plan;
    }
    const bool buys = kind == DocType::BuyProduct || kind == DocType::Return || kind == DocType::BuyProperty;
    const bool sells =
        kind == DocType::SellProduct || kind == DocType::SellIntangibles || kind == DocType::SellProperty;
    const Decimal balance = freshBalance(run);
    const Decimal bound = buys ? -balance : balance;
    if ((!buys && !sells) || !(bound > Decimal()))
        return std::nullopt;
    const Decimal sum = run.document().innerDocSum();
    plan.amount = sum <= bound ? sum : bound;
    return plan;
}

bool DebtSettlementStep::checkProductDocs(PostingRun &run)
{
    const std::optional<Plan> plan = planFor(run);
    if (!plan)
        return true;
    const qint64 contragentID = run.document().contragentID();
    auto products = run.store().query<ProductDocument>(
        "WHERE (doc_type_id=? OR doc_type_id=?) AND contragent_id=? AND left_to_pay>0 AND is_confirmed=1",
        {plan->productKinds[0].rawValue(), plan->productKinds[1].rawValue(), contragentID});
    auto properties = run.store().query<PropertyDocument>(
        "WHERE doc_type_id=? AND contragent_id=? AND left_to_pay>0 AND is_confirmed=1",
        {plan->propertyKind.rawValue(), contragentID});
    std::vector<DocumentModel *> open;
    for (auto &document : products)
        open.push_back(document.get());
    for (auto &document : properties)
        open.push_back(document.get());
    // Equal due dates keep the order of the combined list.
    std::stable_sort(open.begin(), open.end(), [](const DocumentModel *a, const DocumentModel *b) {
        return a->payToDate() < b->payToDate();
    });

    Decimal remaining = plan->amount;
    for (DocumentModel *document : open) {
        const Decimal left = document->innerLeftToPay();
        if (remaining >= left) {
            remaining = (remaining - left).rounded(document->decimalHandler());
            document->setInnerLeftToPay(Decimal());
        } else {
            document->setInnerLeftToPay((left - remaining).rounded(document->decimalHandler()));
            remaining = Decimal();
        }
        if (!run.store().update(*document))
            return false;
        if (remaining.isZero())
            break;
    }
    return true;
}
