#pragma once

#include "StockAmounts.h"

// The stored stock level of one product on one warehouse: amount held and amount reserved.
// The pair (stockID, productID) is its key.
class StockRow : public StockAmounts
{
    Q_OBJECT

public:
    Q_INVOKABLE StockRow();
};
