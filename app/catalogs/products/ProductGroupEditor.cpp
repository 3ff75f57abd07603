#include "ProductGroupEditor.h"

#include "ProductGroup.h"

#include <QFormLayout>
#include <QLineEdit>

ProductGroupEditor::ProductGroupEditor(QWidget *popoverParent)
    : ParentPopUpEditor(popoverParent, tr("Group:")), m_description(new QLineEdit(this))
{
    nameField()->setObjectName(QStringLiteral("productGroupName"));
    form()->addRow(tr("Description:"), m_description);
}

void ProductGroupEditor::bindFields(const QObject &record)
{
    ParentPopUpEditor::bindFields(record);
    m_description->setText(static_cast<const ProductGroup &>(record).descriptionString());
}

void ProductGroupEditor::backBindFields(QObject &record)
{
    ParentPopUpEditor::backBindFields(record);
    static_cast<ProductGroup &>(record).setDescriptionString(m_description->text());
}
