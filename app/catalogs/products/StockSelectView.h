#pragma once

#include "CatalogPicker.h"

#include <memory>
#include <vector>

class Connector;
class Stock;

// The warehouse picker of the stock report: the warehouses that are not hidden, each with a
// check box. OK hands the ticked warehouses to the opener (a StockPickerOpener); without an opener OK does
// nothing.
class StockSelectView : public CatalogPicker
{
    Q_OBJECT

public:
    explicit StockSelectView(QWidget *popoverParent);
    ~StockSelectView() override;

    // Reads the warehouses that are not hidden, in name order; the ticks follow the id list
    // when there is one, else every warehouse is ticked.
    void prepareStocks(Connector &connector);

    void setStocks(const QList<Stock *> &stocks);
    const QList<qint64> &selectedStocks() const { return memberIDs(); }

protected:
    bool pickRecord(QObject *record) override;
    bool sendIDs() override;

private:
    std::vector<std::unique_ptr<Stock>> m_stocks;
};
