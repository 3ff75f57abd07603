#include "InvoiceCells.h"

#include <Decimal.h>
#include <Formatting.h>
#include <Product.h>
#include <ProductDocumentRow.h>

namespace {
InvoiceCell amount(const Decimal &value)
{
    return {Formatting::amountText(value), Qt::AlignRight};
}

// The row's tax rate as a percentage beside the amounts: 20.0% for a rate of 20 (20,0% where
// amounts write a comma).
InvoiceCell percent(const ProductDocumentRow &row, bool withVAT, bool withGST)
{
    const QString key = withVAT ? QStringLiteral("vatRate") : QStringLiteral("gstRate");
    const double fraction = withVAT || withGST ? row.valueForIdentifier(key).toDouble() : 0.0;
    return {Formatting::localPlainNumberText(fraction * 100) + QLatin1Char('%'), Qt::AlignRight};
}

Decimal tax(const ProductDocumentRow &row, bool withVAT, bool withGST)
{
    if (withVAT)
        return row.vatValue();
    return withGST ? row.gstValue() : Decimal();
}
} // namespace

InvoiceCell InvoiceCells::cell(const QString &identifier, const ProductDocumentRow &row, qsizetype place,
                               bool withVAT, bool withGST)
{
    if (identifier == QLatin1String("number"))
        return {QString::number(place), Qt::AlignHCenter};
    if (identifier == QLatin1String("name"))
        return {row.productName(), Qt::AlignLeft};
    if (identifier == QLatin1String("measurement"))
        return {row.valueForIdentifier(identifier).toString(), Qt::AlignHCenter};
    if (identifier == QLatin1String("amount"))
        return amount(row.innerAmount());
    if (identifier == QLatin1String("packs"))
        return amount(row.packs());
    if (identifier == QLatin1String("price"))
        return amount(row.innerPriceCost());
    if (identifier == QLatin1String("vatPercent"))
        return percent(row, withVAT, withGST);
    if (identifier == QLatin1String("vat"))
        return amount(tax(row, withVAT, withGST));
    if (identifier == QLatin1String("totalNet"))
        return amount(withVAT ? row.beforeVatValue() : row.innerPriceCostSum());
    if (identifier == QLatin1String("total"))
        return amount(withGST ? row.plusGST() : row.innerPriceCostSum());
    return {QString(), Qt::AlignLeft};
}
