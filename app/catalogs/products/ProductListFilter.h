#pragma once

#include <QList>

class ProductModel;

// The two narrowings of a product document's list. Both change the given top-level list and
// the children of every group below it in place, and only ever remove products: groups stay,
// even when they end up empty. Every product is judged once, so a removal never lets its
// sibling slip through.
namespace ProductListFilter {

// Removes the tangible products with neither stock nor reservation (both exactly 0).
void filterProductsOnStock(QList<ProductModel *> &nodes);
// Removes the products whose intangible mark differs from `intangible`.
void filterProducts(QList<ProductModel *> &nodes, bool intangible);

} // namespace ProductListFilter
