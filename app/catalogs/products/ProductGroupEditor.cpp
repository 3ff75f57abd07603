#include "ProductGroupEditor.h"

#include "CatalogPopUps.h"
#include "ProductGroup.h"
#include "TaggedPopUpButton.h"

#include <QFormLayout>
#include <QLineEdit>

ProductGroupEditor::ProductGroupEditor(QWidget *popoverParent)
    : CatalogEditor(popoverParent), m_parent(new TaggedPopUpButton(this)), m_description(new QLineEdit(this))
{
    nameField()->setObjectName(QStringLiteral("productGroupName"));
    form()->addRow(tr("Group:"), m_parent);
    form()->addRow(tr("Description:"), m_description);
}

void ProductGroupEditor::setGroups(const QList<ProductGroup *> &groups)
{
    CatalogPopUps::fill(*m_parent, groups);
}

void ProductGroupEditor::disableBranch(const QList<qint64> &ids)
{
    CatalogPopUps::disableTags(*m_parent, ids);
}

void ProductGroupEditor::bindFields(const QObject &record)
{
    const auto &group = static_cast<const ProductGroup &>(record);
    m_parent->selectTag(group.parentID());
    m_description->setText(group.descriptionString());
}

void ProductGroupEditor::backBindFields(QObject &record)
{
    auto &group = static_cast<ProductGroup &>(record);
    group.setParentID(m_parent->selectedTag());
    group.setDescriptionString(m_description->text());
}

void ProductGroupEditor::clearFields()
{
    CatalogPopUps::enableAll(*m_parent);
}
