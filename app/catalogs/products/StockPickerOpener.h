#pragma once

#include <QList>

// What the stock report offers the warehouse picker: the chosen warehouses (an empty list
// restricts nothing) and its caption rebuild.
class StockPickerOpener
{
public:
    virtual ~StockPickerOpener() = default;

    virtual void setSelectedStocks(const QList<qint64> &ids) = 0;
    virtual void setStringPredicates() = 0;
};
