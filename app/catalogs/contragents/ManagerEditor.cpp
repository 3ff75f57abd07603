#include "ManagerEditor.h"

#include <CatalogPopUps.h>
#include <Function.h>
#include <LockedAmountField.h>
#include <Manager.h>
#include <TaggedPopUpButton.h>

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

ManagerEditor::ManagerEditor(QWidget *popoverParent)
    : CatalogEditor(popoverParent), m_functionSelect(new TaggedPopUpButton(this)),
      m_addFunction(new QPushButton(QStringLiteral("+"), this)),
      m_balance(
          new LockedAmountField(tr("Enable employee balance."),
                                tr("You are trying to change employee balance manually. It may cause of "
                                   "incorrectness main balance. Are you sure?"),
                                this))
{
    nameField()->setObjectName(QStringLiteral("managerName"));
    m_balance->field()->setObjectName(QStringLiteral("managerBalance"));
    addNumberField(m_balance->field());
    m_functionSelect->setObjectName(QStringLiteral("managerFunctionSelect"));
    m_addFunction->setToolTip(tr("Add Function"));
    m_addFunction->setFixedWidth(32);
    auto *functionRow = new QWidget(this);
    auto *layout = new QHBoxLayout(functionRow);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_functionSelect, 1);
    layout->addWidget(m_addFunction);
    form()->addRow(tr("Function:"), functionRow);
    form()->addRow(tr("Balance:"), m_balance);
    CatalogPopUps::fill(*m_functionSelect, QList<Function *>());
}

void ManagerEditor::setFunctions(const QList<Function *> &functions)
{
    const qint64 chosen = m_functionSelect->selectedTag();
    CatalogPopUps::fill(*m_functionSelect, functions);
    m_functionSelect->selectTag(chosen);
}

void ManagerEditor::bindFields(const QObject &record)
{
    const auto &manager = static_cast<const Manager &>(record);
    m_functionSelect->selectTag(manager.function()->id());
    m_balance->setValue(manager.balance());
}

void ManagerEditor::backBindFields(QObject &record)
{
    auto &manager = static_cast<Manager &>(record);
    const qint64 tag = m_functionSelect->selectedTag();
    manager.setFunctionID(tag);
    manager.setFunction(functionWithId ? functionWithId(tag) : nullptr);
    manager.setBalance(m_balance->value());
}

void ManagerEditor::clearFields()
{
    m_functionSelect->selectTag(0);
    m_balance->setOpen();
}
