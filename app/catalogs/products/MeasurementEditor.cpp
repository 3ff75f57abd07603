#include "MeasurementEditor.h"

#include <QLineEdit>

MeasurementEditor::MeasurementEditor(QWidget *popoverParent)
    : CatalogEditor(popoverParent), m_shortName(addTextField(tr("Short name:"), "shorthand"))
{
    nameField()->setObjectName(QStringLiteral("measurementName"));
    m_shortName->setObjectName(QStringLiteral("measurementShortName"));
}
