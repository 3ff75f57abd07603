#pragma once

#include <CatalogEditor.h>

class ExpendType;
class TaggedPopUpButton;

// The spending type editor: name and the type above it.
class ExpendTypeEditor : public CatalogEditor
{
    Q_OBJECT

public:
    explicit ExpendTypeEditor(QWidget *popoverParent);

    // Rebuilds the parent pop-up: "-----" (tag 0, the top level), then every type in order.
    void setTypes(const QList<ExpendType *> &types);
    // Disables the given types in the parent pop-up (the editor's `disableMenuWithObject`): a
    // type may hang neither under itself nor under a type below it.
    void disableTypes(const QList<qint64> &ids);
    void enableAllMenuItems();
    TaggedPopUpButton *parentSelect() const { return m_parentSelect; }

protected:
    void bindFields(const QObject &record) override;
    void backBindFields(QObject &record) override;
    void clearFields() override { enableAllMenuItems(); }

private:
    TaggedPopUpButton *m_parentSelect;
};
