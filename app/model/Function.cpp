#include "Function.h"

Function::Function() : m_name(tr("New Function")) {}

QVariant Function::valueForIdentifier(const QString &identifier) const
{
    if (identifier == QLatin1String("name"))
        return m_name;
    if (identifier == QLatin1String("salary"))
        return QVariant::fromValue(m_innerSalary);
    if (identifier == QLatin1String("hidden"))
        return m_isHidden;
    return emptyText();
}
