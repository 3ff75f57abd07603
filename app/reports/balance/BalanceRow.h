#pragma once

#include <DecimalHandler.h>
#include <ReportRow.h>

// One line of the balance: a section heading (a group row), a detail line below it, or one of
// the two closing lines (TOTAL:, BALANCE:). Amounts only grow: setDebet/setCredit add to them
// and round the sum half to even at two places, so a heading or total collects its lines by
// additions.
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
    void setName(const QString &name) { setValue(QStringLiteral("name"), name); }
    QString plainName() const { return ReportRow::valueForIdentifier(QStringLiteral("name")).toString(); }

    double debet() const { return innerDebet().toDouble(); }
    double credit() const { return innerCredit().toDouble(); }
    // Add the value (a double, as the computation makes it) to the amount.
    void setDebet(double value) { addDebet(Decimal::fromDouble(value)); }
    void setCredit(double value) { addCredit(Decimal::fromDouble(value)); }
    void addDebet(const Decimal &value) { add(debetKey(), value); }
    void addCredit(const Decimal &value) { add(creditKey(), value); }
    Decimal innerDebet() const { return figure(debetKey()); }
    Decimal innerCredit() const { return figure(creditKey()); }
    // Stored as given, unrounded.
    void setInnerDebet(const Decimal &value) { setFigure(debetKey(), value); }
    void setInnerCredit(const Decimal &value) { setFigure(creditKey(), value); }

    // "name" (indented by two blanks unless a group line), "debet" and "credit" (the amount as a
    // number, "" when zero); "" for anything else.
    QVariant valueForIdentifier(const QString &identifier) const override;

private:
    static QString debetKey() { return QStringLiteral("debet"); }
    static QString creditKey() { return QStringLiteral("credit"); }
    void add(const QString &key, const Decimal &value)
    {
        setFigure(key, (figure(key) + value).rounded(m_handler));
    }

    DecimalHandler m_handler = DecimalHandler::money();
    bool m_groupRow = false;
    bool m_total = false;
};
