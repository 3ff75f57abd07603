#include "ProductListFilter.h"

#include "Product.h"
#include "ProductGroup.h"

#include <QSet>

#include <functional>

namespace {

using Failing = std::function<bool(const Product &)>;

// Judges a group's children from a copy of the list and removes the failing ones afterwards,
// so the walk never runs over a list it is changing.
void filterGroup(ProductGroup &group, const Failing &failing, QSet<const ProductModel *> &seen)
{
    QList<ProductModel *> removed;
    for (ProductModel *child : group.children()) {
        if (seen.contains(child))
            continue;
        seen.insert(child);
        if (auto *subgroup = qobject_cast<ProductGroup *>(child))
            filterGroup(*subgroup, failing, seen);
        else if (auto *product = qobject_cast<Product *>(child); product && failing(*product))
            removed.append(child);
    }
    for (ProductModel *child : removed)
        group.removeChild(child);
}

void filterList(QList<ProductModel *> &nodes, const Failing &failing)
{
    QSet<const ProductModel *> seen;
    for (ProductModel *node : QList<ProductModel *>(nodes)) {
        seen.insert(node);
        if (auto *group = qobject_cast<ProductGroup *>(node))
            filterGroup(*group, failing, seen);
    }
    nodes.removeIf([&failing](ProductModel *node) {
        const auto *product = qobject_cast<const Product *>(node);
        return product && failing(*product);
    });
}

} // namespace

namespace ProductListFilter {

void filterProductsOnStock(QList<ProductModel *> &nodes)
{
    filterList(nodes, [](const Product &product) {
        const StockRow &row = *product.stockRow();
        return !product.isIntangible() && row.innerAmount().isZero() && row.innerAmountReserved().isZero();
    });
}

void filterProducts(QList<ProductModel *> &nodes, bool intangible)
{
    filterList(nodes, [intangible](const Product &product) { return product.isIntangible() != intangible; });
}

} // namespace ProductListFilter
