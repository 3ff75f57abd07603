#include "AddExpendButton.h"

#include "ExpendViewController.h"

#include <QMenu>
#include <QMouseEvent>

AddExpendButton::AddExpendButton(QWidget *parent)
    : QPushButton(QStringLiteral("+"), parent), m_contextMenu(new QMenu(QStringLiteral("Context"), this))
{
    setToolTip(tr("Add Spending"));
    setFixedSize(32, 24);
    m_contextMenu->addAction(tr("Add Spending"), this, &AddExpendButton::addExpend);
    m_contextMenu->addAction(tr("Add Spending Type"), this, &AddExpendButton::addExpendType);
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

void AddExpendButton::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    m_contextMenu->popup(event->globalPosition().toPoint());
}
