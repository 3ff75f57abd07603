#include "ProductDocumentTotals.h"

#include "ProductDocumentRow.h"

namespace ProductDocumentTotals {

namespace {

const DecimalHandler totalsHandler(DecimalHandler::Mode::Bankers, 2);

void add(Decimal &sum, const Decimal &value)
{
    sum = (sum + value).rounded(totalsHandler);
}

} // namespace

TaxMode taxMode(bool vatChecked, bool gstChecked)
{
    if (gstChecked)
        return TaxMode::Gst;
    return vatChecked ? TaxMode::Vat : TaxMode::None;
}

Totals totals(const QList<ProductDocumentRow *> &rows, TaxMode mode, double shipment)
{
    Totals result;
    Decimal gross;
    for (const ProductDocumentRow *row : rows) {
        add(result.quantity, row->innerAmount());
        add(result.packs, row->packs());
        switch (mode) {
        case TaxMode::Gst:
            add(result.net, row->innerPriceCostSum());
            add(result.tax, row->gstValue());
            add(gross, row->plusGST());
            break;
        case TaxMode::Vat:
            add(result.net, row->beforeVatValue());
            add(result.tax, row->vatValue());
            add(gross, row->innerPriceCostSum());
            break;
        case TaxMode::None:
            add(result.net, row->innerPriceCostSum());
            add(gross, row->innerPriceCostSum());
            break;
        }
    }
    result.balanceDue = (gross + Decimal::fromDouble(shipment)).rounded(totalsHandler);
    return result;
}

Decimal discountFactor(const Decimal &discountPercent, const DecimalHandler &handler)
{
    const Decimal fraction = (discountPercent / Decimal(100)).rounded(handler);
    return (Decimal(1) - fraction).rounded(handler);
}

void applyDiscount(const QList<ProductDocumentRow *> &rows, const Decimal &discountPercent,
                   const DecimalHandler &handler)
{
    const Decimal factor = discountFactor(discountPercent, handler);
    for (ProductDocumentRow *row : rows) {
        const Product *product = row->product();
        if (!product || product->priceCost() == 0)
            continue;
        row->setPriceCost((product->innerPriceCost() * factor).rounded(handler).toDouble());
    }
}

ProductDocumentRow *rowWithProduct(const QList<ProductDocumentRow *> &rows, qint64 productId)
{
    for (ProductDocumentRow *row : rows) {
        if (row->product() && row->product()->id() == productId)
            return row;
    }
    return nullptr;
}

} // namespace ProductDocumentTotals
