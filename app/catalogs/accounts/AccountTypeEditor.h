#pragma once

#include <CatalogEditor.h>

class QLineEdit;

// The account type editor: name and description.
class AccountTypeEditor : public CatalogEditor
{
    Q_OBJECT

public:
    explicit AccountTypeEditor(QWidget *popoverParent);

    QLineEdit *descriptionField() const { return m_description; }

private:
    QLineEdit *m_description;
};
