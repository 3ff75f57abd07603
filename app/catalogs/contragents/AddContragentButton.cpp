#include "AddContragentButton.h"

#include "ContragentViewController.h"

#include <QMenu>
#include <QMouseEvent>

AddContragentButton::AddContragentButton(QWidget *parent)
    : QPushButton(QStringLiteral("+"), parent), m_contextMenu(new QMenu(QStringLiteral("Context"), this))
{
    setToolTip(tr("Add New Counterparty"));
    setFixedSize(32, 24);
    m_contextMenu->addAction(tr("Add New Counterparty"), this, &AddContragentButton::addContragent);
    m_contextMenu->addAction(tr("Add New Counterparties Group"), this,
                             &AddContragentButton::addContragentGroup);
}

void AddContragentButton::addContragent()
{
    if (m_controller)
        m_controller->addContragent(this);
}

void AddContragentButton::addContragentGroup()
{
    if (m_controller)
        m_controller->addContragentGroup(this);
}

void AddContragentButton::mousePressEvent(QMouseEvent *event)
{
    // The menu is the button's only answer: no pressed look, no click of its own.
    event->accept();
    m_contextMenu->popup(mapToGlobal(QPoint(0, height())));
}
