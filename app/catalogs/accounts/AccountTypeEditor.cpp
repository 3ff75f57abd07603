#include "AccountTypeEditor.h"

#include <QFormLayout>
#include <QLineEdit>

AccountTypeEditor::AccountTypeEditor(QWidget *popoverParent)
    : CatalogEditor(popoverParent), m_description(new QLineEdit(this))
{
    nameField()->setObjectName(QStringLiteral("accountTypeName"));
    form()->addRow(tr("Description:"), m_description);
}

void AccountTypeEditor::bindFields(const QObject &record)
{
    m_description->setText(record.property("descriptionString").toString());
}

void AccountTypeEditor::backBindFields(QObject &record)
{
    record.setProperty("descriptionString", m_description->text());
}
