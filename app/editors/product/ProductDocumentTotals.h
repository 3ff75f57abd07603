#pragma once

#include <Decimal.h>
#include <DecimalHandler.h>

#include <QList>

class ProductDocumentRow;

// The arithmetic behind a product document's totals and its counterparty discount, free of
// widgets so the editor and its tests share one rule. Row values come rounded by the rows;
// every sum here is rounded again, bankers' at 2 places.
namespace ProductDocumentTotals {

// VAT: prices contain the tax; GST: the tax comes on top; with both chosen GST rules.
enum class TaxMode { None, Vat, Gst };
TaxMode taxMode(bool vatChecked, bool gstChecked);

struct Totals
{
    Decimal quantity;
    Decimal packs;
    Decimal net;        // before tax
    Decimal tax;        // VAT or GST, 0 without tax
    Decimal balanceDue; // gross of the rows plus shipment
};

Totals totals(const QList<ProductDocumentRow *> &rows, TaxMode mode, double shipment);

// 1 - discount / 100, each step rounded by `handler`, so 12.5 % gives 0.88.
Decimal discountFactor(const Decimal &discountPercent, const DecimalHandler &handler);

// Re-prices every row whose product has a sale price from that price times the factor; rows of
// unpriced products keep what they have.
void applyDiscount(const QList<ProductDocumentRow *> &rows, const Decimal &discountPercent,
                   const DecimalHandler &handler);

// The first row carrying the product of that id, or nullptr.
ProductDocumentRow *rowWithProduct(const QList<ProductDocumentRow *> &rows, qint64 productId);

} // namespace ProductDocumentTotals
