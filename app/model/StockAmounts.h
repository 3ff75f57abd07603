#pragma once

#include "TableModelWithNumbers.h"

// What a stock level and its dated copy share: warehouse and product ids, amount held and
// amount reserved (columns "stock_id", "product_id", "amount", "amount_reserved").
class StockAmounts : public TableModelWithNumbers
{
    Q_OBJECT
    Q_PROPERTY(qint64 stockID READ stockID WRITE setStockID)
    Q_PROPERTY(qint64 productID READ productID WRITE setProductID)
    Q_PROPERTY(double amount READ amount WRITE setAmount)
    Q_PROPERTY(double amountReserved READ amountReserved WRITE setAmountReserved)
    Q_PROPERTY(Decimal innerAmount READ innerAmount WRITE setInnerAmount)
    Q_PROPERTY(Decimal innerAmountReserved READ innerAmountReserved WRITE setInnerAmountReserved)

public:
    Q_INVOKABLE StockAmounts();

    qint64 stockID() const { return m_stockID; }
    void setStockID(qint64 value) { m_stockID = value; }
    qint64 productID() const { return m_productID; }
    void setProductID(qint64 value) { m_productID = value; }
    double amount() const { return m_innerAmount.toDouble(); }
    void setAmount(double value) { setInnerAmount(rounded(value)); }
    double amountReserved() const { return m_innerAmountReserved.toDouble(); }
    void setAmountReserved(double value) { setInnerAmountReserved(rounded(value)); }
    Decimal innerAmount() const { return m_innerAmount; }
    void setInnerAmount(const Decimal &value) { m_innerAmount = value; }
    Decimal innerAmountReserved() const { return m_innerAmountReserved; }
    void setInnerAmountReserved(const Decimal &value) { m_innerAmountReserved = value; }

private:
    qint64 m_stockID = 0;
    qint64 m_productID = 0;
    Decimal m_innerAmount;
    Decimal m_innerAmountReserved;
};
