#include "ContragentGroupEditor.h"

#include <CatalogPopUps.h>

#include <ContragentGroup.h>
#include <TaggedPopUpButton.h>

#include <QFormLayout>

ContragentGroupEditor::ContragentGroupEditor(QWidget *popoverParent)
    : CatalogEditor(popoverParent), m_groupSelect(new TaggedPopUpButton(this))
{
    form()->addRow(tr("Group:"), m_groupSelect);
}

void ContragentGroupEditor::setGroups(const QList<ContragentModel *> &groups)
{
    CatalogPopUps::fill(*m_groupSelect, groups);
}

void ContragentGroupEditor::disableGroups(const QList<qint64> &ids)
{
    CatalogPopUps::disableTags(*m_groupSelect, ids);
}

void ContragentGroupEditor::enableAllGroups()
{
    CatalogPopUps::enableAll(*m_groupSelect);
}

void ContragentGroupEditor::bindFields(const QObject &record)
{
    m_groupSelect->selectTag(record.property("parentID").toLongLong());
}

void ContragentGroupEditor::backBindFields(QObject &record)
{
    record.setProperty("parentID", m_groupSelect->selectedTag());
}
