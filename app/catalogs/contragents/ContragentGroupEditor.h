#pragma once

#include <CatalogEditor.h>

class ContragentModel;
class TaggedPopUpButton;

// The counterparty group editor: name and parent group.
class ContragentGroupEditor : public CatalogEditor
{
    Q_OBJECT

public:
    explicit ContragentGroupEditor(QWidget *popoverParent);

    // Rebuilds the parent-group pop-up: the empty item (tag 0), then the groups in order.
    void setGroups(const QList<ContragentModel *> &groups);
    // Disables the items with these tags (a group and those below it while it is edited).
    void disableGroups(const QList<qint64> &ids);
    void enableAllGroups();
    TaggedPopUpButton *groupSelect() const { return m_groupSelect; }

protected:
    void bindFields(const QObject &record) override;
    void backBindFields(QObject &record) override;
    void clearFields() override { enableAllGroups(); }

private:
    TaggedPopUpButton *m_groupSelect;
};
