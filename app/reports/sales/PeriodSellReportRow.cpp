#include "PeriodSellReportRow.h"

#include <NameOrder.h>
#include <ReportRowTree.h>

#include <QHash>

PeriodSellReportRow::PeriodSellReportRow() : ReportRow(Kind::Item, 0, tableOf(SalesRowKind::Product)) {}

PeriodSellReportRow::PeriodSellReportRow(SalesRowKind kind, qint64 id, const QString &name)
    : ReportRow(kind == SalesRowKind::Total ? Kind::Total : Kind::Group, id, tableOf(kind)), m_salesKind(kind)
{
    setName(name);
}

QStringList PeriodSellReportRow::summedFigures()
{
    return {amountKey(), baseSumKey(), priceSumKey(), packsKey()};
}

QString PeriodSellReportRow::rowType() const
{
    return rowTypeOf(m_salesKind);
}

QString PeriodSellReportRow::rowTypeOf(SalesRowKind kind)
{
    switch (kind) {
    case SalesRowKind::ProductGroup:
        return QStringLiteral("productGroup");
    case SalesRowKind::Product:
        return QStringLiteral("product");
    case SalesRowKind::ContragentGroup:
    case SalesRowKind::Contragent:
        return QStringLiteral("contragent");
    case SalesRowKind::Manager:
    case SalesRowKind::NoManager:
        return QStringLiteral("manager");
    case SalesRowKind::Total:
        return QStringLiteral("total");
    }
    return {};
}

// The table names of the keys: "No manager" is the employee line of id 0.
QString PeriodSellReportRow::tableOf(SalesRowKind kind)
{
    switch (kind) {
    case SalesRowKind::ProductGroup:
        return QStringLiteral("ProductGroup");
    case SalesRowKind::Product:
        return QStringLiteral("Product");
    case SalesRowKind::ContragentGroup:
        return QStringLiteral("ContragentGroup");
    case SalesRowKind::Contragent:
        return QStringLiteral("Contragent");
    case SalesRowKind::Manager:
    case SalesRowKind::NoManager:
        return QStringLiteral("Manager");
    case SalesRowKind::Total:
        break;
    }
    return {};
}

void PeriodSellReportRow::setParentLine(SalesRowKind kind, qint64 id)
{
    m_parentID = id;
    if (id == 0 && kind != SalesRowKind::NoManager)
        return;
    setParentKey(Key{kind == SalesRowKind::Total ? Kind::Total : Kind::Group, tableOf(kind), id});
}

Decimal PeriodSellReportRow::rounded(double value)
{
    return Decimal::fromDouble(value).rounded(DecimalHandler::money());
}

void PeriodSellReportRow::setAmount(double value)
{
    setFigure(amountKey(), rounded(value));
    updatePacks();
}

void PeriodSellReportRow::setPackAmount(double value)
{
    m_packAmount = rounded(value);
    updatePacks();
}

// A product line's packs follow its quantity and pack size; a group line collects its lines'.
void PeriodSellReportRow::updatePacks()
{
    const Decimal amount = figure(amountKey());
    setFigure(packsKey(),
              m_packAmount.isZero() ? Decimal() : (amount / m_packAmount).rounded(DecimalHandler::money()));
}

Decimal PeriodSellReportRow::profit() const
{
    return (figure(priceSumKey()) - figure(baseSumKey())).rounded(DecimalHandler::money());
}

Decimal PeriodSellReportRow::percentFraction() const
{
    const Decimal base = figure(baseSumKey());
    if (base.isZero())
        return Decimal(1);
    return (profit() / base).rounded(percentDecimalHandler());
}

QString PeriodSellReportRow::indentStr() const
{
    return QString(ReportRowTree::depthOf(*this) * 3 + 1, QLatin1Char(' '));
}

QVariant PeriodSellReportRow::valueForIdentifier(const QString &identifier) const
{
    if (identifier == QLatin1String("unit"))
        return m_unit;
    if (identifier == packsKey())
        return figure(packsKey()).isZero() ? emptyText() : QVariant::fromValue(figure(packsKey()));
    if (identifier == QLatin1String("profit"))
        return QVariant::fromValue(profit());
    // A fraction at 4 places: the column formats percents from a double exactly.
    if (identifier == QLatin1String("percent"))
        return percentFraction().toDouble();
    if (identifier == QLatin1String("name") || identifier == amountKey() || identifier == baseSumKey() ||
        identifier == priceSumKey())
        return ReportRow::valueForIdentifier(identifier);
    return emptyText();
}

std::function<bool(const ReportRow &, const ReportRow &)> PeriodSellReportRow::ordering(const QString &field,
                                                                                        const QString &order)
{
    if (order != QLatin1String("ASC") && order != QLatin1String("DESC"))
        return {};
    const bool descending = order == QLatin1String("DESC");
    const auto sales = [](const ReportRow &row) -> const PeriodSellReportRow & {
        return static_cast<const PeriodSellReportRow &>(row);
    };
    if (field == QLatin1String("name"))
        return [descending](const ReportRow &a, const ReportRow &b) {
            return descending ? NameOrder::less(b.name(), a.name()) : NameOrder::less(a.name(), b.name());
        };
    // Compared as the decimals the cells show: large sums a cent apart share one double.
    const QHash<QString, QString> figureOfKey{{QStringLiteral("amount"), amountKey()},
                                              {QStringLiteral("base"), baseSumKey()},
                                              {QStringLiteral("price"), priceSumKey()}};
    std::function<Decimal(const PeriodSellReportRow &)> value;
    if (figureOfKey.contains(field))
        value = [key = figureOfKey.value(field)](const PeriodSellReportRow &row) { return row.figure(key); };
    else if (field == QLatin1String("profit"))
        value = &PeriodSellReportRow::profit;
    else if (field == QLatin1String("percent"))
        value = &PeriodSellReportRow::percentFraction;
    else
        return {};
    return [descending, value, sales](const ReportRow &a, const ReportRow &b) {
        return descending ? value(sales(b)) < value(sales(a)) : value(sales(a)) < value(sales(b));
    };
}
