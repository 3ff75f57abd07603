#pragma once

#include "CatalogEditor.h"

class QLineEdit;

// The unit editor: name and short name (the short name may stay empty).
class MeasurementEditor : public CatalogEditor
{
    Q_OBJECT

public:
    explicit MeasurementEditor(QWidget *popoverParent);

    QLineEdit *shortNameField() const { return m_shortName; }

private:
    QLineEdit *m_shortName;
};
