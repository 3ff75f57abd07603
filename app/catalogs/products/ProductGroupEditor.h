#pragma once

#include "CatalogEditor.h"

class ProductGroup;
class QLineEdit;
class TaggedPopUpButton;

// The product-group editor: name, parent group and description. A stored group cannot be put
// under itself or a group below it: those entries are disabled while it is edited.
class ProductGroupEditor : public CatalogEditor
{
    Q_OBJECT

public:
    explicit ProductGroupEditor(QWidget *popoverParent);

    TaggedPopUpButton *parentSelect() const { return m_parent; }
    QLineEdit *descriptionField() const { return m_description; }
    // Refills the parent pop-up (every group, flat, in the order given).
    void setGroups(const QList<ProductGroup *> &groups);
    // Disables the entries of the edited group and of every group below it.
    void disableBranch(const QList<qint64> &ids);

protected:
    void bindFields(const QObject &record) override;
    void backBindFields(QObject &record) override;
    void clearFields() override;

private:
    TaggedPopUpButton *m_parent;
    QLineEdit *m_description;
};
