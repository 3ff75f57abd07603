#pragma once

#include "CatalogPicker.h"

#include <memory>
#include <vector>

class Connector;
class Stock;
class StockPickerOpener;

// The warehouse picker of the stock report: the warehouses that are not hidden, each with a
// check box. OK hands the ticked warehouses to the opener; without an opener OK does nothing.
class StockSelectView : public CatalogPicker
{
    Q_OBJECT

public:
    explicit StockSelectView(QWidget *popoverParent);
    ~StockSelectView() override;

    // Reads the warehouses that are not hidden, in name order; the ticks follow the id list
    // when there is one, else every warehouse is ticked.
    void prepareStocks(Connector &connector);

    StockPickerOpener *sender() const { return m_sender; }
    void setSender(StockPickerOpener *opener) { m_sender = opener; }
    void setStocks(const QList<Stock *> &stocks);
    const QList<qint64> &selectedStocks() const { return memberIDs(); }

protected:
    bool pickRecord(QObject *record) override;
    bool sendIDs() override;

private:
    StockPickerOpener *m_sender = nullptr;
    std::vector<std::unique_ptr<Stock>> m_stocks;
};
