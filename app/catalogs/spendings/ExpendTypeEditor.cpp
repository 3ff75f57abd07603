#include "ExpendTypeEditor.h"

#include "ExpendType.h"

#include <CatalogPopUps.h>
#include <TaggedPopUpButton.h>

#include <QFormLayout>
#include <QLineEdit>

ExpendTypeEditor::ExpendTypeEditor(QWidget *popoverParent)
    : CatalogEditor(popoverParent), m_parentSelect(new TaggedPopUpButton(this))
{
    nameField()->setObjectName(QStringLiteral("expendTypeName"));
    form()->addRow(tr("Type:"), m_parentSelect);
}

void ExpendTypeEditor::setTypes(const QList<ExpendType *> &types)
{
    CatalogPopUps::fill(*m_parentSelect, types, QStringLiteral("-----"));
}

void ExpendTypeEditor::disableTypes(const QList<qint64> &ids)
{
    CatalogPopUps::disableTags(*m_parentSelect, ids);
}

void ExpendTypeEditor::enableAllMenuItems()
{
    CatalogPopUps::enableAll(*m_parentSelect);
}

void ExpendTypeEditor::bindFields(const QObject &record)
{
    m_parentSelect->selectTag(record.property("parentID").toLongLong());
}

void ExpendTypeEditor::backBindFields(QObject &record)
{
    record.setProperty("parentID", m_parentSelect->selectedTag());
}
