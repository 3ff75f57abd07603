#include "MeasurementEditor.h"

#include "Measurement.h"

#include <QFormLayout>
#include <QLineEdit>

MeasurementEditor::MeasurementEditor(QWidget *popoverParent)
    : CatalogEditor(popoverParent), m_shortName(new QLineEdit(this))
{
    nameField()->setObjectName(QStringLiteral("measurementName"));
    m_shortName->setObjectName(QStringLiteral("measurementShortName"));
    form()->addRow(tr("Short name:"), m_shortName);
}

void MeasurementEditor::bindFields(const QObject &record)
{
    m_shortName->setText(static_cast<const Measurement &>(record).shorthand());
}

void MeasurementEditor::backBindFields(QObject &record)
{
    static_cast<Measurement &>(record).setShorthand(m_shortName->text());
}
