#include "AddExpendButton.h"

#include "ExpendViewController.h"

AddExpendButton::AddExpendButton(QWidget *parent) : CatalogAddButton(QStringLiteral("+"), parent)
{
    setToolTip(tr("Add Spending"));
    setFixedSize(32, 24);
    addChoice(tr("Add Spending"), [this] { addExpend(); });
    addChoice(tr("Add Spending Type"), [this] { addExpendType(); });
}

void AddExpendButton::addExpend()
{
    if (m_expendViewController)
        m_expendViewController->addExpend(this);
}

void AddExpendButton::addExpendType()
{
    if (m_expendViewController)
        m_expendViewController->addExpendType(this);
}
