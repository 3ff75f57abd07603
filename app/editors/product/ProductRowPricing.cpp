#include "ProductRowPricing.h"

#include "ProductDocumentTotals.h"
#include "ProductKindRules.h"

#include <Contragent.h>
#include <DocType.h>
#include <Product.h>
#include <ProductDocumentRow.h>

namespace ProductRowPricing {

double discountedSalePrice(const Product &product, const Contragent *contragent)
{
    if (!contragent || !(contragent->innerDiscount() > Decimal()))
        return product.priceCost();
    const DecimalHandler &handler = contragent->decimalHandler();
    const Decimal factor = ProductDocumentTotals::discountFactor(contragent->innerDiscount(), handler);
    return (product.innerPriceCost() * factor).rounded(handler).toDouble();
}

void priceNewRow(ProductDocumentRow &row, const Product &product, qint64 kind, const Contragent *contragent)
{
    const bool sale = ProductKindRules::isSale(kind);
    if (sale)
        row.setPriceCost(discountedSalePrice(product, contragent));
    else if (kind == DocType::Return)
        row.setPriceCost(product.priceCost());
    else
        row.setPriceCost(product.baseCost());
    row.setBaseCost(product.baseCost());
    if (sale) {
        row.setVatRate(product.vatRate());
        row.setGstRate(product.gstRate());
    }
}

} // namespace ProductRowPricing
