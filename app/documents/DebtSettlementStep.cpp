#include "DebtSettlementStep.h"

#include "Contragent.h"
#include "PostingRun.h"
#include "ProductDocument.h"
#include "PropertyDocument.h"

#include <SqlRow.h>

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

// Headers in settlement order. The due date compares as the records read it (whole seconds,
// none as 0); equal due dates keep the order the whole-record reads had: product documents
// first, each table in the order of its counterparty index (less left to pay, then lower id).
// Each arm is a range of its (contragent_id, left_to_pay) index (product_doc_contragent,
// property_doc_contragent); only that counterparty's open documents are then sorted.
const QString openDocumentsSql = QStringLiteral(
    "SELECT 0 AS family, id, left_to_pay, IFNULL(CAST(pay_to_date AS INTEGER), 0) AS due FROM product_doc "
    "WHERE (doc_type_id=? OR doc_type_id=?) AND contragent_id=? AND left_to_pay>0 AND is_confirmed=1 "
    "UNION ALL SELECT 1, id, left_to_pay, IFNULL(CAST(pay_to_date AS INTEGER), 0) FROM property_doc "
    "WHERE doc_type_id=? AND contragent_id=? AND left_to_pay>0 AND is_confirmed=1 "
    "ORDER BY due, family, left_to_pay, id");

} // namespace

std::optional<DebtSettlementStep::Plan> DebtSettlementStep::planFor(const PostingRun &run)
{
    const DocType kind = run.kind();
    const bool sales = settlesSales(kind);
    Plan plan{Decimal(),
              {sales ? salesKinds[0] : purchaseKinds[0], sales ? salesKinds[1] : purchaseKinds[1]},
              sales ? DocType::SellProperty : DocType::BuyProperty};
    if (run.family() == DocType::Family::Money) {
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
    const std::optional<std::vector<OpenDocument>> open = openDocuments(run, *plan);
    if (!open)
        return run.fail(run.store().connector().readFailureText() + QLatin1Char('\n'));
    return settle(run, *open, plan->amount);
}

std::optional<std::vector<DebtSettlementStep::OpenDocument>>
DebtSettlementStep::openDocuments(const PostingRun &run, const Plan &plan)
{
    const qint64 contragentID = run.document().contragentID();
    std::vector<OpenDocument> open;
    const bool read = run.store().connector().selectRows(
        openDocumentsSql,
        {plan.productKinds[0].rawValue(), plan.productKinds[1].rawValue(), contragentID,
         plan.propertyKind.rawValue(), contragentID},
        [&open](const SqlRow &row) {
            open.push_back({row.integer(0) == 1, row.integer(1),
                            TableModelWithNumbers::viewToDecimal(row.real(2), DecimalHandler::money())});
        });
    return read ? std::optional(std::move(open)) : std::nullopt;
}

bool DebtSettlementStep::settle(PostingRun &run, const std::vector<OpenDocument> &open, Decimal remaining)
{
    // One record of each family carries the id and the new amount of every write.
    ProductDocument product;
    PropertyDocument property;
    for (const OpenDocument &document : open) {
        DocumentModel &written = document.property ? static_cast<DocumentModel &>(property) : product;
        written.setId(document.id);
        if (remaining >= document.left) {
            remaining = (remaining - document.left).rounded(written.decimalHandler());
            written.setInnerLeftToPay(Decimal());
        } else {
            written.setInnerLeftToPay((document.left - remaining).rounded(written.decimalHandler()));
            remaining = Decimal();
        }
        if (!run.store().updateFields(written, {QStringLiteral("leftToPay")}))
            return false;
        if (remaining.isZero())
            break;
    }
    return true;
}
