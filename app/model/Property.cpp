#include "Property.h"

Property::Property() = default;

qint64 Property::soldDate() const
{
    return m_innerSoldDate.isValid() ? secondsFromDate(m_innerSoldDate) : 0;
}

void Property::setSoldDate(qint64 value)
{
    if (value > 0)
        m_innerSoldDate = dateFromSeconds(value);
}

void Property::proceedAmortization()
{
    // A period below 0 counts as none, like 0.
    if (m_amortizationPeriod <= 0 || !m_isAmortized || !(currentCost() > 0))
        return;
    const Decimal step = (m_innerBaseCost / Decimal(static_cast<std::int64_t>(m_amortizationPeriod)))
                             .rounded(decimalHandler());
    if (currentCost() <= step.toDouble())
        setInnerCurrentCost(Decimal::zero());
    else
        setInnerCurrentCost((m_innerCurrentCost - step).rounded(decimalHandler()));
}

QVariant Property::valueForIdentifier(const QString &identifier) const
{
    if (identifier == QLatin1String("date"))
        return m_innerDate;
    if (identifier == QLatin1String("name"))
        return m_name;
    if (identifier == QLatin1String("baseCost"))
        return QVariant::fromValue(m_innerBaseCost);
    if (identifier == QLatin1String("currentCost"))
        return QVariant::fromValue(m_innerCurrentCost);
    if (identifier == QLatin1String("amortized") || identifier == QLatin1String("isAmortized"))
        return m_isAmortized;
    if (identifier == QLatin1String("period"))
        return m_amortizationPeriod;
    if (identifier == QLatin1String("description"))
        return m_descriptionString;
    if (identifier == QLatin1String("soldDate"))
        return soldDate();
    return emptyText();
}
