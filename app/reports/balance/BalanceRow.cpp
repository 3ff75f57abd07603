#include "BalanceRow.h"

BalanceRow::BalanceRow(Kind kind, qint64 id)
    : ReportRow(kind, id, QStringLiteral("BalanceSection")), m_groupRow(kind != Kind::Item),
      m_total(kind == Kind::Total)
{}

QVariant BalanceRow::valueForIdentifier(const QString &identifier) const
{
    if (identifier == QLatin1String("name"))
        return m_groupRow ? plainName() : QStringLiteral("  ") + plainName();
    if (identifier == QLatin1String("debet") || identifier == QLatin1String("credit")) {
        const Decimal amount = figure(identifier);
        return amount.isZero() ? QVariant(QString()) : QVariant(amount.toDouble());
    }
    return QString();
}
