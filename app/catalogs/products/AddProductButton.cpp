#include "AddProductButton.h"

#include "ProductViewController.h"

AddProductButton::AddProductButton(QWidget *parent) : CatalogAddButton(tr("Add"), parent)
{
    addChoice(tr("Add New Product"), [this] { addProduct(); });
    addChoice(tr("Add New Product Group"), [this] { addProductGroup(); });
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
