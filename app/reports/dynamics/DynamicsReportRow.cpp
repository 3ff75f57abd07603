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
    const double value = m_data.at(position).toDouble();
    if (parts.at(0) == QLatin1String("col"))
        return value;
    const double previous = position > 0 ? m_data.at(position - 1).toDouble() : 0;
    if (previous <= 0)
        return 0;
    return value / previous - 1;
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
    return position >= 0 && position < m_data.size() && m_data.at(position).toDouble() == 0;
}
