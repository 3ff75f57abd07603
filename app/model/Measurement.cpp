#include "Measurement.h"

Measurement::Measurement() = default;

QVariant Measurement::valueForIdentifier(const QString &identifier) const
{
    if (identifier == QLatin1String("name"))
        return m_name;
    if (identifier == QLatin1String("shorthand"))
        return m_shorthand;
    if (identifier == QLatin1String("isHidden"))
        return m_isHidden;
    return emptyText();
}
