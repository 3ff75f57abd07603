#include "DynamicsReportRow.h"

#include <QStringList>

QVariant DynamicsReportRow::valueForIdentifier(const QString &identifier) const
{
    if (identifier == QLatin1String("name"))
        return m_name;
    const QStringList parts = identifier.split(QLatin1Char('_'));
    if (parts.size() < 2)
        return {};
    bool isNumber = false;
    const int position = parts.at(1).toInt(&isNumber);
    if (!isNumber)
        return 0;
    if (position < 0 || position >= m_data.size())
        return {};
    const Decimal &value = m_data.at(position);
    if (parts.at(0) == QLatin1String("col"))
        return QVariant::fromValue(value);
    const Decimal previous = position > 0 ? m_data.at(position - 1) : Decimal();
    if (!(previous > Decimal::zero()))
        return 0;
    // Worked out in decimals: a change of exactly half a hundredth of a percent rounds as it
    // should, not as the double just below it.
    return (value / previous - Decimal(1)).toDouble();
}

void DynamicsReportRow::removeValuesAtIndexes(const QList<int> &positions)
{
    int removed = 0;
    for (int position : positions) {
        const int at = position - removed;
        if (at < 0 || at >= m_data.size())
            continue;
        m_data.removeAt(at);
        ++removed;
    }
}

bool DynamicsReportRow::isEmptyAtIndex(int position) const
{
    return position >= 0 && position < m_data.size() && m_data.at(position).isZero();
}
