#pragma once

#include "ProductModel.h"
#include "TreeGroup.h"

// A product group: holds groups and products, in ascending name order after every setChild.
class ProductGroup : public ProductModel, public TreeGroup<ProductModel, ProductGroup>
{
    Q_OBJECT

public:
    Q_INVOKABLE ProductGroup();
    // For the connector's reads.
    Q_INVOKABLE explicit ProductGroup(StoredRow);

    // The tree's children, not QObject's owned objects.
    using TreeGroup<ProductModel, ProductGroup>::children;

    // Marks this group and its whole subtree.
    void insertSelected(bool value) override;
    bool isGroup() const override { return true; }

    // "name", "parentID", "description", "hidden", "selected", "imageName"; others empty.
    QVariant valueForIdentifier(const QString &identifier) const override;
};
