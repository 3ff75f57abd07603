#pragma once

#include <TableModelWithNumbers.h>

// One row of a grouped read over a document table for the counterparty reports, filled by the
// connector through its own mapping list: `id` is the counterparty's id. A turnover row holds
// the sum of one document kind in whole cents (summed exactly as integers); a first-document
// row holds the date and the counterparty's balance stored on that document.
class ContragentTurnover : public TableModelWithNumbers
{
    Q_OBJECT
    Q_PROPERTY(qint64 docTypeID READ docTypeID WRITE setDocTypeID)
    Q_PROPERTY(qint64 cents READ cents WRITE setCents)
    Q_PROPERTY(qint64 date READ date WRITE setDate)
    Q_PROPERTY(double contragentBalance READ contragentBalance WRITE setContragentBalance)

public:
    Q_INVOKABLE ContragentTurnover() = default;

    qint64 docTypeID() const { return m_docTypeID; }
    void setDocTypeID(qint64 value) { m_docTypeID = value; }
    qint64 cents() const { return m_cents; }
    void setCents(qint64 value) { m_cents = value; }
    qint64 date() const { return m_date; }
    void setDate(qint64 value) { m_date = value; }
    double contragentBalance() const { return m_innerContragentBalance.toDouble(); }
    void setContragentBalance(double value) { m_innerContragentBalance = rounded(value); }
    Decimal innerContragentBalance() const { return m_innerContragentBalance; }
    // The sum as money.
    Decimal sum() const { return Decimal::fromParts(m_cents, -2); }

private:
    qint64 m_docTypeID = 0;
    qint64 m_cents = 0;
    qint64 m_date = 0;
    Decimal m_innerContragentBalance;
};
