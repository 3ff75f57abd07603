#include "ExpendEditor.h"

#include "Expend.h"
#include "ExpendType.h"

#include <CatalogPopUps.h>
#include <TaggedPopUpButton.h>

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

ExpendEditor::ExpendEditor(QWidget *popoverParent)
    : CatalogEditor(popoverParent), m_typeSelect(new TaggedPopUpButton(this)),
      m_addTypeButton(new QPushButton(QStringLiteral("+"), this)), m_description(new QLineEdit(this)),
      m_constant(new QCheckBox(tr("Constant"), this)), m_hidden(new QCheckBox(tr("Hidden"), this))
{
    nameField()->setObjectName(QStringLiteral("expendName"));
    m_addTypeButton->setToolTip(tr("Add New Spending Type"));
    m_addTypeButton->setFixedWidth(32);
    auto *typeRow = new QHBoxLayout;
    typeRow->addWidget(m_typeSelect, 1);
    typeRow->addWidget(m_addTypeButton);
    auto *marks = new QHBoxLayout;
    marks->addWidget(m_constant);
    marks->addWidget(m_hidden);
    marks->addStretch(1);
    form()->addRow(tr("Type:"), typeRow);
    form()->addRow(tr("Description:"), m_description);
    form()->addRow(QString(), marks);
}

void ExpendEditor::setTypes(const QList<ExpendType *> &types)
{
    CatalogPopUps::fill(*m_typeSelect, types, QStringLiteral("-----"));
}

void ExpendEditor::bindFields(const QObject &record)
{
    const auto &item = static_cast<const Expend &>(record);
    m_typeSelect->selectTag(item.parentID());
    m_description->setText(item.descriptionString());
    m_constant->setChecked(item.isConstant());
    m_hidden->setChecked(item.isHidden());
}

void ExpendEditor::backBindFields(QObject &record)
{
    auto &item = static_cast<Expend &>(record);
    item.setParentID(m_typeSelect->selectedTag());
    item.setDescriptionString(m_description->text());
    item.setIsConstant(m_constant->isChecked());
    item.setIsHidden(m_hidden->isChecked());
}
