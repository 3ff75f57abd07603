#include "DeleteBasis.h"

DeleteBasis::DeleteBasis() = default;

QVariant DeleteBasis::valueForIdentifier(const QString &identifier) const
{
    if (identifier == QLatin1String("name"))
        return m_name;
    return emptyText();
}
