#pragma once

#include <TableModelWithNumbers.h>

// One dated amount read for the dynamics report, filled by the connector through its own mapping
// list: a sale row's sums at selling price (`amount`) and at base cost (`cost`), or a money
// document's sum (`amount`).
class DynamicsAmount : public TableModelWithNumbers
{
    Q_OBJECT
    Q_PROPERTY(qint64 date READ date WRITE setDate)
    Q_PROPERTY(double amount READ amount WRITE setAmount)
    Q_PROPERTY(double cost READ cost WRITE setCost)

public:
    Q_INVOKABLE DynamicsAmount() = default;

    qint64 date() const { return m_date; }
    void setDate(qint64 value) { m_date = value; }
    double amount() const { return m_amount.toDouble(); }
    void setAmount(double value) { m_amount = Decimal::fromDouble(value); }
    Decimal innerAmount() const { return m_amount; }
    double cost() const { return m_cost.toDouble(); }
    void setCost(double value) { m_cost = Decimal::fromDouble(value); }
    Decimal innerCost() const { return m_cost; }

private:
    qint64 m_date = 0;
    Decimal m_amount;
    Decimal m_cost;
};
