#include "AddProductButton.h"

#include "ProductViewController.h"

#include <QMenu>

AddProductButton::AddProductButton(QWidget *parent) : QPushButton(tr("Add"), parent), m_menu(new QMenu(this))
{
    m_menu->setTitle(QStringLiteral("Context"));
    m_menu->addAction(tr("Add New Product"), this, &AddProductButton::addProduct);
    m_menu->addAction(tr("Add New Product Group"), this, &AddProductButton::addProductGroup);
    setMenu(m_menu);
}

void AddProductButton::addProduct()
{
    if (m_controller)
        m_controller->addProduct(this);
}

void AddProductButton::addProductGroup()
{
    if (m_controller)
        m_controller->addProductGroup(this);
}
