#pragma once

#include <CatalogEditor.h>

class ExpendType;
class QCheckBox;
class QLineEdit;
class QPushButton;
class TaggedPopUpButton;

// The spending item editor: name, spending type (with a button that adds a type), description,
// constant and hidden marks.
class ExpendEditor : public CatalogEditor
{
    Q_OBJECT

public:
    explicit ExpendEditor(QWidget *popoverParent);

    // Rebuilds the type pop-up: "-----" (tag 0, the top level), then every type in order.
    void setTypes(const QList<ExpendType *> &types);

    TaggedPopUpButton *typeSelect() const { return m_typeSelect; }
    QPushButton *addTypeButton() const { return m_addTypeButton; }
    QLineEdit *descriptionField() const { return m_description; }
    QCheckBox *constantCheckBox() const { return m_constant; }
    QCheckBox *hiddenCheckBox() const { return m_hidden; }

protected:
    void bindFields(const QObject &record) override;
    void backBindFields(QObject &record) override;

private:
    TaggedPopUpButton *m_typeSelect;
    QPushButton *m_addTypeButton;
    QLineEdit *m_description;
    QCheckBox *m_constant;
    QCheckBox *m_hidden;
};
