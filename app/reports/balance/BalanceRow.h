#pragma once

#include <Decimal.h>
#include <DecimalHandler.h>

#include <QString>
#include <QVariant>

// One line of the balance: a section heading (group line), a detail line, or one of the two
// closing lines (group and total). Amounts only grow: setDebet/setCredit add to them and round
// the sum half to even at two places, so a heading or total collects its lines by additions.
class BalanceRow
{
public:
    DecimalHandler handler() const { return m_handler; }
    void setHandler(const DecimalHandler &handler) { m_handler = handler; }
    bool groupRow() const { return m_groupRow; }
    void setGroupRow(bool groupRow) { m_groupRow = groupRow; }
    bool total() const { return m_total; }
    void setTotal(bool total) { m_total = total; }
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

    double debet() const { return m_innerDebet.toDouble(); }
    double credit() const { return m_innerCredit.toDouble(); }
    // Add the value (a double, as the computation makes it) to the amount.
    void setDebet(double value) { addDebet(Decimal::fromDouble(value)); }
    void setCredit(double value) { addCredit(Decimal::fromDouble(value)); }
    void addDebet(const Decimal &value) { m_innerDebet = (m_innerDebet + value).rounded(m_handler); }
    void addCredit(const Decimal &value) { m_innerCredit = (m_innerCredit + value).rounded(m_handler); }
    const Decimal &innerDebet() const { return m_innerDebet; }
    const Decimal &innerCredit() const { return m_innerCredit; }
    // Stored as given, unrounded.
    void setInnerDebet(const Decimal &value) { m_innerDebet = value; }
    void setInnerCredit(const Decimal &value) { m_innerCredit = value; }

    // "name" (indented by two blanks unless a group line), "debet" and "credit" (the amount as a
    // number, "" when zero); "" for anything else.
    QVariant valueForIdentifier(const QString &identifier) const;

private:
    DecimalHandler m_handler = DecimalHandler::money();
    bool m_groupRow = false;
    bool m_total = false;
    QString m_name;
    Decimal m_innerDebet;
    Decimal m_innerCredit;
};
