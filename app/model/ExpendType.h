#pragma once

#include "ExpendModel.h"
#include "TreeGroup.h"

// A spending type: holds types and items, in ascending name order after every setChild.
class ExpendType : public ExpendModel, public TreeGroup<ExpendModel, ExpendType>
{
    Q_OBJECT

public:
    Q_INVOKABLE ExpendType();

    // The tree's children, not QObject's owned objects.
    using TreeGroup<ExpendModel, ExpendType>::children;

    // Marks this type and its whole subtree.
    void insertSelected(bool value) override;

    // "name", "parentID", "selected"; anything else (even "id") the empty text.
    QVariant valueForIdentifier(const QString &identifier) const override;
};
