#include "Expend.h"

Expend::Expend() = default;

QVariant Expend::valueForIdentifier(const QString &identifier) const
{
    if (identifier == QLatin1String("name"))
        return name();
    if (identifier == QLatin1String("parentID"))
        return parentID();
    if (identifier == QLatin1String("description"))
        return m_descriptionString;
    if (identifier == QLatin1String("constant"))
        return m_isConstant;
    if (identifier == QLatin1String("hidden"))
        return m_isHidden;
    if (identifier == QLatin1String("selected"))
        return selected();
    return emptyText();
}
