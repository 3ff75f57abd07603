#include "PeriodSellReportRow.h"

PeriodSellReportRow::PeriodSellReportRow() = default;

QString PeriodSellReportRow::rowType() const
{
    return rowTypeOf(m_kind);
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

double PeriodSellReportRow::packs() const
{
    if (packAmount() == 0)
        return 0;
    return (m_innerAmount / m_innerPackAmount).rounded(decimalHandler()).toDouble();
}

double PeriodSellReportRow::profit() const
{
    return (m_innerPriceSum - m_innerBaseSum).rounded(decimalHandler()).toDouble();
}

double PeriodSellReportRow::percent() const
{
    if (baseSum() == 0)
        return 1.0;
    return (Decimal::fromDouble(profit()) / m_innerBaseSum).rounded(percentDecimalHandler()).toDouble();
}

void PeriodSellReportRow::addFigures(const PeriodSellReportRow &row)
{
    m_innerAmount = (m_innerAmount + row.innerAmount()).rounded(decimalHandler());
    m_innerBaseSum = (m_innerBaseSum + row.innerBaseSum()).rounded(decimalHandler());
    m_innerPriceSum = (m_innerPriceSum + row.innerPriceSum()).rounded(decimalHandler());
    if (const double rowPacks = row.packs(); rowPacks != 0)
        addPacks(rowPacks);
}

void PeriodSellReportRow::addPacks(double) {}

bool PeriodSellReportRow::hasFigures() const
{
    return m_innerAmount != Decimal() || m_innerBaseSum != Decimal() || m_innerPriceSum != Decimal();
}

QString PeriodSellReportRow::indentStr() const
{
    return m_indent < 0 ? QString() : QString(m_indent + 1, QLatin1Char(' '));
}

QVariant PeriodSellReportRow::valueForIdentifier(const QString &identifier) const
{
    if (identifier == QLatin1String("name"))
        return indentStr() + m_name;
    if (identifier == QLatin1String("unit"))
        return m_unit;
    if (identifier == QLatin1String("amount"))
        return amount();
    if (identifier == QLatin1String("packs")) {
        const double value = packs();
        return value != 0 ? QVariant(value) : QVariant(emptyText());
    }
    if (identifier == QLatin1String("baseSum"))
        return baseSum();
    if (identifier == QLatin1String("priceSum"))
        return priceSum();
    if (identifier == QLatin1String("profit"))
        return profit();
    if (identifier == QLatin1String("percent"))
        return percent();
    return emptyText();
}
