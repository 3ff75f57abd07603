#include "ExpendType.h"

ExpendType::ExpendType() = default;

void ExpendType::insertSelected(bool value)
{
    setSelected(value);
    markSubtree(value);
}

QVariant ExpendType::valueForIdentifier(const QString &identifier) const
{
    if (identifier == QLatin1String("name"))
        return name();
    if (identifier == QLatin1String("parentID"))
        return parentID();
    if (identifier == QLatin1String("selected"))
        return selected();
    return emptyText();
}
