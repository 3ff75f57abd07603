#pragma once

#include <QtGlobal>

class Contragent;
class Product;
class ProductDocumentRow;

// What a product dropped on a document gives its new row, by the document's kind: sales take
// the sale price less the counterparty's discount and the product's tax rates, a return the
// plain sale price, every other kind the base cost as price and no tax rates. The base cost is
// the product's in every kind.
namespace ProductRowPricing {

// Fills the row's price, base cost and rates after `insertProduct` and the quantity.
void priceNewRow(ProductDocumentRow &row, const Product &product, qint64 kind, const Contragent *contragent);

// The sale price less the counterparty's discount; a discount of 0 or less (or no
// counterparty) leaves the sale price as it is.
double discountedSalePrice(const Product &product, const Contragent *contragent);

} // namespace ProductRowPricing
