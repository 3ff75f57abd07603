#pragma once

#include <Decimal.h>

#include <QString>

// One warehouse's figures in a row of the stock report: the warehouse's name, the quantity,
// its value at base cost and the reserved quantity (which no document fills: always zero).
struct StockData
{
    QString name;
    Decimal amount;
    Decimal sum;
    Decimal reserv;
};
