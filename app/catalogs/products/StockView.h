#pragma once

#include "CatalogPage.h"

#include <QList>
#include <QPointer>

class QPushButton;
class RecordTreeItemModel;
class Stock;
class StockViewController;

// The warehouses page: every warehouse, hidden ones too, with name, address, responsible
// employee and the default and hidden check boxes (at most one default, never a hidden one;
// written at once). Header clicks sort; a double click opens the warehouse editor; the page
// exports its rows.
class StockView : public CatalogPage
{
    Q_OBJECT

public:
    explicit StockView(QWidget *parent = nullptr);

    StockViewController *controller() const { return m_controller; }
    void setController(StockViewController *controller);
    QPushButton *addButton() const { return m_addButton; }
    RecordTreeItemModel *model() const { return m_model; }

    const QList<Stock *> &stocks() const { return m_stocks; }
    void setStocks(const QList<Stock *> &stocks);

    // "name" by name, "address" by address, any other column by employee name.
    void sortByColumn(const QString &identifier, Qt::SortOrder order);

protected:
    QStringList exportCells(const QObject &record) const override;

private:
    bool setFlag(QObject &record, bool isDefault, const QVariant &value);

    QPointer<StockViewController> m_controller;
    QList<Stock *> m_stocks;
    RecordTreeItemModel *m_model = nullptr;
    QPushButton *m_addButton = nullptr;
};
