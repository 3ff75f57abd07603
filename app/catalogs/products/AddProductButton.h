#pragma once

#include <QPointer>
#include <QPushButton>

class ProductViewController;
class QMenu;

// The add button of the product catalog page: a click pops up a menu with a new product or a
// new product group, and the choice opens that editor pointing at the button.
class AddProductButton : public QPushButton
{
    Q_OBJECT

public:
    explicit AddProductButton(QWidget *parent = nullptr);

    ProductViewController *productViewController() const { return m_controller; }
    void setProductViewController(ProductViewController *controller) { m_controller = controller; }
    QMenu *contextMenu() const { return m_menu; }

    void addProduct();
    void addProductGroup();

private:
    QPointer<ProductViewController> m_controller;
    QMenu *m_menu;
};
