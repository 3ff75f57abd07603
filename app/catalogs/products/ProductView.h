#pragma once

#include "CatalogPage.h"
#include "RecordColumn.h"

#include <CatalogAddButton.h>

#include <QPointer>

class ProductViewController;
class RecordTreeItemModel;

// The product catalog page: the tree of groups and products (groups show their name,
// description and hidden mark only), the hidden and intangible check boxes written at once,
// regrouping by dragging, sorting by name, the add button and the table export. A product
// document editor shows a second instance with the stock columns.
class ProductView : public CatalogPage
{
    Q_OBJECT

public:
    explicit ProductView(QWidget *parent = nullptr);

    ProductViewController *controller() const { return m_controller; }
    void setController(ProductViewController *controller);
    RecordTreeItemModel *model() const { return m_model; }
    CatalogAddButton *addButton() const { return m_addButton; }

    // The export writes name, unit, pack, pack amount, base cost, price, description and the
    // hidden mark, under the titles of those columns.
    void exportToExcel() override;
    static const QStringList &exportedColumns();

protected:
    QStringList exportCells(const QObject &record) const override;

private:
    QList<RecordColumn> columns();
    bool setFlag(QObject &record, const QString &identifier, const QVariant &value);
    void sort(const QString &identifier, Qt::SortOrder order);

    QPointer<ProductViewController> m_controller;
    RecordTreeItemModel *m_model = nullptr;
    CatalogAddButton *m_addButton = nullptr;
};
