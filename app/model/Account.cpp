#include "Account.h"

Account::Account()
{
    relatedOrPlaceholder(m_accountType);
}

Account::Account(StoredRow) {}

QVariant Account::valueForIdentifier(const QString &identifier) const
{
    if (identifier == QLatin1String("name"))
        return m_name;
    if (identifier == QLatin1String("typeName"))
        return accountTypeName();
    if (identifier == QLatin1String("default"))
        return m_isDefault;
    if (identifier == QLatin1String("hidden"))
        return m_isHidden;
    if (identifier == QLatin1String("balance"))
        return QVariant::fromValue(m_innerBalance);
    return emptyText();
}
