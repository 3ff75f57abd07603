#include "DocumentValueCheck.h"

#include "PostingRun.h"
#include "PostingTexts.h"
#include "Product.h"
#include "ProductDocument.h"
#include "ProductDocumentRow.h"

using PostingTexts::tr;

namespace {

using DocumentValueCheck::rowName;

QString productRefusal(const ProductDocument &document)
{
    QString lines;
    const QList<ProductDocumentRow *> rows = document.rows();
    for (int i = 0; i < rows.size(); ++i) {
        const ProductDocumentRow &row = *rows.at(i);
        // NaN fails every comparison, so it is refused here too.
        if (!(row.innerAmount() > Decimal::zero()))
            lines += tr("%1: the quantity must be greater than 0.\n").arg(rowName(i, row));
        if (!(row.innerPriceCost() >= Decimal::zero()))
            lines += tr("%1: the price must not be below 0.\n").arg(rowName(i, row));
    }
    return lines;
}

QString moneyRefusal(const PostingRun &run)
{
    QString lines;
    if (!(run.document().innerDocSum() > Decimal::zero()))
        lines += tr("The sum must be greater than 0.\n");
    if (run.kind() == DocType::InnerTransaction && !(run.inputs().docSumTo() > Decimal::zero()))
        lines += tr("The converted sum must be greater than 0.\n");
    return lines;
}

} // namespace

namespace DocumentValueCheck {

QString rowName(int index, const ProductDocumentRow &row)
{
    const QString product = row.productName();
    return product.isEmpty() ? tr("Row %1").arg(index + 1) : tr("Row %1 (%2)").arg(index + 1).arg(product);
}

QString refusal(const PostingRun &run)
{
    switch (run.family()) {
    case DocType::Family::Product:
        return productRefusal(run.product());
    case DocType::Family::Money:
        return moneyRefusal(run);
    default:
        return {};
    }
}

} // namespace DocumentValueCheck
