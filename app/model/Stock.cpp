#include "Stock.h"

Stock::Stock()
{
    relatedOrPlaceholder(m_manager);
}

Stock::Stock(StoredRow) {}

QVariant Stock::valueForIdentifier(const QString &identifier) const
{
    if (identifier == QLatin1String("name"))
        return m_name;
    if (identifier == QLatin1String("address"))
        return m_address;
    if (identifier == QLatin1String("default"))
        return m_isDefault;
    if (identifier == QLatin1String("hidden"))
        return m_isHidden;
    if (identifier == QLatin1String("manager"))
        return managerName();
    return emptyText();
}
