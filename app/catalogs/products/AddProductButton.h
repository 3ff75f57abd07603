#pragma once

#include <CatalogAddButton.h>

#include <QPointer>

class ProductViewController;

// The add button of the product catalog page: its menu offers a new product or a new product
// group, and the choice opens that editor pointing at the button.
class AddProductButton : public CatalogAddButton
{
    Q_OBJECT

public:
    explicit AddProductButton(QWidget *parent = nullptr);

    ProductViewController *productViewController() const { return m_controller; }
    void setProductViewController(ProductViewController *controller) { m_controller = controller; }

    void addProduct();
    void addProductGroup();

private:
    QPointer<ProductViewController> m_controller;
};
