#include "AddContragentButton.h"

#include "ContragentViewController.h"

AddContragentButton::AddContragentButton(QWidget *parent) : CatalogAddButton(QStringLiteral("+"), parent)
{
    setToolTip(tr("Add New Counterparty"));
    setFixedSize(32, 24);
    addChoice(tr("Add New Counterparty"), [this] { addContragent(); });
    addChoice(tr("Add New Counterparties Group"), [this] { addContragentGroup(); });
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
