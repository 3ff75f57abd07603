#include "AccountType.h"

AccountType::AccountType() : m_name(tr("New Account Type")) {}

QVariant AccountType::valueForIdentifier(const QString &identifier) const
{
    if (identifier == QLatin1String("name"))
        return m_name;
    if (identifier == QLatin1String("description"))
        return m_descriptionString;
    if (identifier == QLatin1String("isHidden"))
        return m_isHidden;
    return emptyText();
}
