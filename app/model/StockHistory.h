#pragma once

#include "StockAmounts.h"

#include <QDateTime>

// A dated copy of a stock level, written by month closing and read by the stock report.
// Key: (date, stockID, productID); columns "date", "stock_id", "product_id".
class StockHistory : public StockAmounts
{
    Q_OBJECT
    Q_PROPERTY(qint64 date READ date WRITE setDate)
    Q_PROPERTY(QDateTime innerDate READ innerDate WRITE setInnerDate)

public:
    Q_INVOKABLE StockHistory();

    qint64 date() const { return secondsFromDate(m_innerDate); }
    void setDate(qint64 value) { m_innerDate = dateFromSeconds(value); }
    QDateTime innerDate() const { return m_innerDate; }
    void setInnerDate(const QDateTime &value) { m_innerDate = value; }

private:
    QDateTime m_innerDate = QDateTime::currentDateTimeUtc();
};
