#include "BalanceRow.h"

BalanceRow::BalanceRow(Kind kind, qint64 id)
    : ReportRow(kind, id), m_groupRow(kind != Kind::Item), m_total(kind == Kind::Total)
{}

QVariant BalanceRow::valueForIdentifier(const QString &identifier) const
{
    if (identifier == QLatin1String("name"))
        return m_groupRow ? plainName() : QStringLiteral("  ") + plainName();
    if (identifier == QLatin1String("debet") || identifier == QLatin1String("credit")) {
        const Decimal value = amount(identifier);
        return value.isZero() ? QVariant(QString()) : QVariant::fromValue(value);
    }
    return QString();
}

Decimal BalanceRow::amount(const QString &identifier) const
{
    if (identifier == QLatin1String("debet"))
        return m_debet;
    if (identifier == QLatin1String("credit"))
        return m_credit;
    return Decimal();
}
