#pragma once

#include "ParentPopUpEditor.h"

class QLineEdit;

// The product-group editor: name, parent group and description.
class ProductGroupEditor : public ParentPopUpEditor
{
    Q_OBJECT

public:
    explicit ProductGroupEditor(QWidget *popoverParent);

    QLineEdit *descriptionField() const { return m_description; }

protected:
    void bindFields(const QObject &record) override;
    void backBindFields(QObject &record) override;

private:
    QLineEdit *m_description;
};
