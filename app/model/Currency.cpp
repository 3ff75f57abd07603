#include "Currency.h"

Currency::Currency() = default;

QVariant Currency::valueForIdentifier(const QString &identifier) const
{
    if (identifier == QLatin1String("code"))
        return m_code;
    if (identifier == QLatin1String("rate"))
        return rate();
    return emptyText();
}
