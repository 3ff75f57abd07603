#include "BalanceRow.h"

namespace {

QVariant amountOrBlank(const Decimal &amount)
{
    return amount.isZero() ? QVariant(QString()) : QVariant(amount.toDouble());
}

} // namespace

QVariant BalanceRow::valueForIdentifier(const QString &identifier) const
{
    if (identifier == QLatin1String("name"))
        return m_groupRow ? m_name : QStringLiteral("  ") + m_name;
    if (identifier == QLatin1String("debet"))
        return amountOrBlank(m_innerDebet);
    if (identifier == QLatin1String("credit"))
        return amountOrBlank(m_innerCredit);
    return QString();
}
