#pragma once

#include "ContragentModel.h"

// A folder of the counterparty catalog; holds groups and counterparties. Its balance reads 0.
class ContragentGroup : public ContragentModel
{
    Q_OBJECT

public:
    Q_INVOKABLE ContragentGroup();

    // "name", "parentID", "hidden", "selected"; "balance", "managerName", "id" … the empty text.
    QVariant valueForIdentifier(const QString &identifier) const override;
    // The ids of every group nested below, depth first; counterparties are skipped.
    QList<qint64> getChildrenIDs() const override;
    // Marks this group, every group below and the counterparties directly in any of them.
    void insertSelected(bool value) override;
};
