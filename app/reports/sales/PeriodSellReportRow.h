#pragma once

#include <DecimalHandler.h>
#include <ReportRow.h>

#include <QString>
#include <QStringList>

#include <functional>

// What a line of the sales-by-period report stands for. The table's `rowType` text joins
// counterparty groups and counterparties under "contragent" and employees with "No manager"
// under "manager"; the kind keeps them apart, and with the table name it is the key by which a
// line is hung under its parent (never under a line of another kind that shares the id).
enum class SalesRowKind {
    ProductGroup,
    Product,
    ContragentGroup,
    Contragent,
    Manager,
    NoManager,
    Total,
};

// One line of the sales-by-period report: a product's sales, filled from the sales statement
// (SalesFigures), or (TotalRowForPeriodSell) a group line or the grand total. Quantity, sums and packs are
// the row's figures, read as decimals; the double setters are only the statement's way in, rounding to 2
// places, half to even.
class PeriodSellReportRow : public ReportRow
{
    Q_OBJECT
    Q_PROPERTY(qint64 id READ id WRITE setId)
    Q_PROPERTY(qint64 parentID READ parentID WRITE setParentID)
    Q_PROPERTY(QString rowType READ rowType)
    Q_PROPERTY(QString name READ name WRITE setName)
    Q_PROPERTY(QString unit READ unit WRITE setUnit)
    // The statement's numbers arrive as doubles; the line holds them as decimals.
    Q_PROPERTY(double amount READ amountView WRITE setAmount)
    Q_PROPERTY(double packAmount READ packAmountView WRITE setPackAmount)
    Q_PROPERTY(double baseSum READ baseSumView WRITE setBaseSum)
    Q_PROPERTY(double priceSum READ priceSumView WRITE setPriceSum)

public:
    Q_INVOKABLE PeriodSellReportRow();

    static QString amountKey() { return QStringLiteral("amount"); }
    static QString baseSumKey() { return QStringLiteral("baseSum"); }
    static QString priceSumKey() { return QStringLiteral("priceSum"); }
    static QString packsKey() { return QStringLiteral("packs"); }
    // The figures a group line collects from the lines below it.
    static QStringList summedFigures();

    SalesRowKind salesKind() const { return m_salesKind; }
    // "productGroup", "product", "contragent", "manager" or "total".
    QString rowType() const;
    static QString rowTypeOf(SalesRowKind kind);
    static QString tableOf(SalesRowKind kind);
    // Group, counterparty, employee and total lines: shown and printed emphasised.
    bool isSummary() const { return m_salesKind != SalesRowKind::Product; }

    // The id of the line this one hangs under, as the statement gives it (its grouping key).
    qint64 parentID() const { return m_parentID; }
    void setParentID(qint64 value) { m_parentID = value; }
    // Hangs the line under the line of that kind and id; id 0 of a group kind is the top level.
    void setParentLine(SalesRowKind kind, qint64 id);

    void setName(const QString &value) { setValue(QStringLiteral("name"), value); }
    QString unit() const { return m_unit; }
    void setUnit(const QString &value) { m_unit = value; }

    Decimal amount() const { return figure(amountKey()); }
    void setAmount(double value);
    Decimal packAmount() const { return m_packAmount; }
    void setPackAmount(double value);
    Decimal baseSum() const { return figure(baseSumKey()); }
    void setBaseSum(double value) { setFigure(baseSumKey(), rounded(value)); }
    Decimal priceSum() const { return figure(priceSumKey()); }
    void setPriceSum(double value) { setFigure(priceSumKey(), rounded(value)); }

    // Quantity in packs: quantity / pack size at 2 places, 0 without a pack size; a group line's
    // is the sum of its lines' packs.
    Decimal packs() const { return figure(packsKey()); }
    // Price sum minus base sum at 2 places.
    Decimal profit() const;
    // Profit as a fraction of the base sum at 4 places (0.25 for a quarter); 1 without base sum.
    Decimal percentFraction() const;
    static constexpr DecimalHandler percentDecimalHandler()
    {
        return DecimalHandler(DecimalHandler::Mode::Bankers, 4);
    }

    // The order of a sort key ("name", "amount", "base", "price", "profit", "percent") in a
    // direction ("ASC", "DESC"); nothing for any other key or direction.
    static std::function<bool(const ReportRow &, const ReportRow &)> ordering(const QString &field,
                                                                              const QString &order);

    // The printout's indentation: 1 blank at the top level, 3 more per level below.
    QString indentStr() const;

    // "name", "unit", the figures "amount", "packs" ("" when 0), "baseSum", "priceSum" and
    // "profit" as decimals, "percent" as a fraction; "" for anything else.
    QVariant valueForIdentifier(const QString &identifier) const override;

protected:
    PeriodSellReportRow(SalesRowKind kind, qint64 id, const QString &name);

private:
    double amountView() const { return amount().toDouble(); }
    double packAmountView() const { return m_packAmount.toDouble(); }
    double baseSumView() const { return baseSum().toDouble(); }
    double priceSumView() const { return priceSum().toDouble(); }
    static Decimal rounded(double value);
    void updatePacks();

    SalesRowKind m_salesKind = SalesRowKind::Product;
    qint64 m_parentID = 0;
    QString m_unit;
    Decimal m_packAmount;
};
