#pragma once

#include "ListCatalogPage.h"

class Stock;
class StockViewController;

// The warehouses page: every warehouse, hidden ones too, with name, address, responsible
// employee and the default and hidden check boxes (at most one default, never a hidden one;
// written at once). Header clicks sort; a double click opens the warehouse editor; the page
// exports its rows.
class StockView : public ListCatalogPage
{
    Q_OBJECT

public:
    explicit StockView(QWidget *parent = nullptr);

    StockViewController *controller() const;
    void setController(StockViewController *controller);
    RecordListItemModel *model() const { return listModel(); }

private:
    RecordColumn storedFlag(const QString &identifier, const QString &title, bool (Stock::*flag)() const,
                            bool (StockViewController::*store)(Stock &, bool));
};
