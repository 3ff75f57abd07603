#pragma once

#include "SeededProject.h"

#include <StockRow.h>

#include <QString>

#include <functional>

// Stores a new record of that name, set further by `fill`, and checks the write; its id.
template <class Record>
qint64 storedNamed(Connector &connector, const QString &name, const std::function<void(Record &)> &fill = {})
{
    Record record;
    record.setName(name);
    if (fill)
        fill(record);
    return stored(connector, record);
}

// Stores the amount (and the part reserved) of the product on the warehouse; the level's id.
inline qint64 storedStockLevel(Connector &connector, qint64 stockID, qint64 productID, double amount,
                               double reserved = 0)
{
    StockRow level;
    level.setStockID(stockID);
    level.setProductID(productID);
    level.setAmount(amount);
    level.setAmountReserved(reserved);
    return stored(connector, level);
}
