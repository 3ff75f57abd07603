#pragma once

#include "CatalogPicker.h"

class Stock;
class StockPickerOpener;

// The warehouse picker of the stock report: the warehouses that are not hidden, each with a
// check box. OK hands the ticked warehouses to the opener; without an opener OK does nothing.
class StockSelectView : public CatalogPicker
{
    Q_OBJECT

public:
    explicit StockSelectView(QWidget *popoverParent);

    StockPickerOpener *sender() const { return m_sender; }
    void setSender(StockPickerOpener *opener) { m_sender = opener; }
    void setStocks(const QList<Stock *> &stocks);
    const QList<qint64> &selectedStocks() const { return memberIDs(); }

protected:
    bool pickRecord(QObject *record) override;
    bool sendIDs() override;

private:
    StockPickerOpener *m_sender = nullptr;
};
