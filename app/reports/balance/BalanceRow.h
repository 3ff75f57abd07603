#pragma once

#include <DecimalHandler.h>
#include <ReportRow.h>

// One line of the balance: a section heading (a group row), a detail line below it, or one of
// the two closing lines (TOTAL:, BALANCE:). addDebet/addCredit add to an amount and round the
// sum half to even at two places; the inner setters store an amount as given. The name and the
// amounts are the line's own members, not the row's values and figures: a balance has thousands
// of lines, and each entry there is an allocation.
class BalanceRow : public ReportRow
{
    Q_OBJECT

public:
    // A heading is a group row (id: its section), a closing line a total row that is also a
    // group line, anything else a detail line.
    explicit BalanceRow(Kind kind = Kind::Item, qint64 id = 0);

    DecimalHandler handler() const { return m_handler; }
    void setHandler(const DecimalHandler &handler) { m_handler = handler; }
    bool groupRow() const { return m_groupRow; }
    void setGroupRow(bool groupRow) { m_groupRow = groupRow; }
    bool total() const { return m_total; }
    void setTotal(bool total) { m_total = total; }
    void setName(QString name) { m_name = std::move(name); }
    const QString &plainName() const { return m_name; }

    void addDebet(const Decimal &value) { m_debet = (m_debet + value).rounded(m_handler); }
    void addCredit(const Decimal &value) { m_credit = (m_credit + value).rounded(m_handler); }
    const Decimal &innerDebet() const { return m_debet; }
    const Decimal &innerCredit() const { return m_credit; }
    // Stored as given, unrounded.
    void setInnerDebet(const Decimal &value) { m_debet = value; }
    void setInnerCredit(const Decimal &value) { m_credit = value; }
    // "debet" or "credit"; zero for anything else.
    Decimal amount(const QString &identifier) const;

    // "name" (indented by two blanks unless a group line), "debet" and "credit" (the amount as a
    // `Decimal`, "" when zero); "" for anything else.
    QVariant valueForIdentifier(const QString &identifier) const override;

private:
    DecimalHandler m_handler = DecimalHandler::money();
    QString m_name;
    Decimal m_debet;
    Decimal m_credit;
    bool m_groupRow = false;
    bool m_total = false;
};
