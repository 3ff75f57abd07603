#pragma once

#include <TableModelWithNumbers.h>

#include <QHashFunctions>
#include <QString>

// What a line of the sales-by-period report stands for. The table's `rowType` text joins
// counterparty groups and counterparties under "contragent"; the kind keeps them apart, so a
// line is hung under its parent by kind and id, never under a line of another kind that
// happens to share the id.
enum class SalesRowKind {
    ProductGroup,
    Product,
    ContragentGroup,
    Contragent,
    Manager,
    NoManager,
    Total,
};

inline size_t qHash(SalesRowKind kind, size_t seed = 0)
{
    return ::qHash(static_cast<int>(kind), seed);
}

// One line of the sales-by-period report: a product's sales (filled by the connector from the
// sales statement through the mapping list "PeriodSellReportRow") or, as a
// TotalRowForPeriodSell, a group line or the grand total. Figures are decimals; the double
// properties are views whose setters round to 2 places, half to even.
class PeriodSellReportRow : public TableModelWithNumbers
{
    Q_OBJECT
    Q_PROPERTY(qint64 parentID READ parentID WRITE setParentID)
    Q_PROPERTY(QString rowType READ rowType)
    Q_PROPERTY(QString name READ name WRITE setName)
    Q_PROPERTY(QString unit READ unit WRITE setUnit)
    Q_PROPERTY(double amount READ amount WRITE setAmount)
    Q_PROPERTY(double packAmount READ packAmount WRITE setPackAmount)
    Q_PROPERTY(double baseSum READ baseSum WRITE setBaseSum)
    Q_PROPERTY(double priceSum READ priceSum WRITE setPriceSum)
    Q_PROPERTY(Decimal innerAmount READ innerAmount WRITE setInnerAmount)
    Q_PROPERTY(Decimal innerPackAmount READ innerPackAmount WRITE setInnerPackAmount)
    Q_PROPERTY(Decimal innerBaseSum READ innerBaseSum WRITE setInnerBaseSum)
    Q_PROPERTY(Decimal innerPriceSum READ innerPriceSum WRITE setInnerPriceSum)

public:
    Q_INVOKABLE PeriodSellReportRow();

    SalesRowKind kind() const { return m_kind; }
    void setKind(SalesRowKind kind) { m_kind = kind; }
    // "productGroup", "product", "contragent" (groups and counterparties), "manager" (employees
    // and "No manager") or "total".
    QString rowType() const;
    static QString rowTypeOf(SalesRowKind kind);
    // Group, counterparty, employee and total lines: the ones that print and show emphasised.
    bool isSummary() const { return m_kind != SalesRowKind::Product; }

    // The line this one hangs under: its kind and `parentID` (0: none).
    qint64 parentID() const { return m_parentID; }
    void setParentID(qint64 value) { m_parentID = value; }
    SalesRowKind parentKind() const { return m_parentKind; }
    void setParentKind(SalesRowKind kind) { m_parentKind = kind; }
    void setParent(SalesRowKind kind, qint64 id)
    {
        m_parentKind = kind;
        m_parentID = id;
    }

    QString name() const { return m_name; }
    void setName(const QString &value) { m_name = value; }
    QString unit() const { return m_unit; }
    void setUnit(const QString &value) { m_unit = value; }

    double amount() const { return m_innerAmount.toDouble(); }
    void setAmount(double value) { m_innerAmount = rounded(value); }
    double packAmount() const { return m_innerPackAmount.toDouble(); }
    void setPackAmount(double value) { m_innerPackAmount = rounded(value); }
    double baseSum() const { return m_innerBaseSum.toDouble(); }
    void setBaseSum(double value) { m_innerBaseSum = rounded(value); }
    double priceSum() const { return m_innerPriceSum.toDouble(); }
    void setPriceSum(double value) { m_innerPriceSum = rounded(value); }

    Decimal innerAmount() const { return m_innerAmount; }
    void setInnerAmount(const Decimal &value) { m_innerAmount = value; }
    Decimal innerPackAmount() const { return m_innerPackAmount; }
    void setInnerPackAmount(const Decimal &value) { m_innerPackAmount = value; }
    Decimal innerBaseSum() const { return m_innerBaseSum; }
    void setInnerBaseSum(const Decimal &value) { m_innerBaseSum = value; }
    Decimal innerPriceSum() const { return m_innerPriceSum; }
    void setInnerPriceSum(const Decimal &value) { m_innerPriceSum = value; }

    // Quantity in packs: 0 without a pack size, else quantity / pack size at 2 places.
    virtual double packs() const;
    // Price sum minus base sum at 2 places.
    double profit() const;
    // Profit as a fraction of the base sum at 4 places (0.25 for a quarter); 1 without base sum.
    double percent() const;
    static constexpr DecimalHandler percentDecimalHandler()
    {
        return DecimalHandler(DecimalHandler::Mode::Bankers, 4);
    }

    // Adds the figures of a product line: quantity and sums at 2 places, packs when not 0.
    void addFigures(const PeriodSellReportRow &row);
    // Any figure other than zero.
    bool hasFigures() const;

    int indent() const { return m_indent; }
    void setIndent(int value) { m_indent = value; }
    // `indent` + 1 blanks; none for a negative indent.
    QString indentStr() const;

    // "name" (indented), "unit", the figures "amount", "packs" ("" when 0), "baseSum",
    // "priceSum", "profit", "percent" as numbers; "" for anything else.
    QVariant valueForIdentifier(const QString &identifier) const override;

protected:
    virtual void addPacks(double packs);

private:
    SalesRowKind m_kind = SalesRowKind::Product;
    SalesRowKind m_parentKind = SalesRowKind::ProductGroup;
    qint64 m_parentID = 0;
    QString m_name;
    QString m_unit;
    Decimal m_innerAmount;
    Decimal m_innerPackAmount;
    Decimal m_innerBaseSum;
    Decimal m_innerPriceSum;
    int m_indent = 0;
};
