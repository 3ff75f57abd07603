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

double freshBalance(const PostingRun &run)
{
    const qint64 id = run.document().contragentID();
    const std::unique_ptr<Contragent> contragent = id == 0 ? nullptr : run.store().read<Contragent>(id);
    return contragent ? contragent->innerBalance().toDouble() : 0;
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
    const double balance = freshBalance(run);
    const double bound = buys ? balance * -1.0 : balance;
    if ((!buys && !sells) || bound <= 0)
        return std::nullopt;
    const double sum = run.document().docSum();
    plan.amount = Decimal::fromDouble(sum <= bound ? sum : bound);
    return plan;
}

bool DebtSettlementStep::checkProductDocs(PostingRun &run)
{
    const std::optional<Plan> plan = planFor(run);
    if (!plan)
        return true;
    const qint64 contragentID = run.document().contragentID();
    // Headers only: settlement changes what is left to pay, never a document's rows.
    auto products = run.store().queryRowsOnly<ProductDocument>(
        "WHERE (doc_type_id=? OR doc_type_id=?) AND contragent_id=? AND left_to_pay>0 AND is_confirmed=1",
        {plan->productKinds[0].rawValue(), plan->productKinds[1].rawValue(), contragentID});
    auto properties = run.store().queryRowsOnly<PropertyDocument>(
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
        const double left = document->leftToPay();
        const double available = remaining.toDouble();
        if (available > left) {
            remaining = (remaining - document->innerLeftToPay()).rounded(document->decimalHandler());
            document->setLeftToPay(0);
        } else if (available == left) {
            remaining = Decimal();
            document->setLeftToPay(0);
        } else {
            document->setInnerLeftToPay(
                (document->innerLeftToPay() - remaining).rounded(document->decimalHandler()));
            remaining = Decimal();
        }
        if (!run.store().updateFields(*document, {QStringLiteral("leftToPay")}))
            return false;
        if (remaining.toDouble() == 0)
            break;
    }
    return true;
}
