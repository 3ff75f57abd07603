#include "Manager.h"

#include "RecordColors.h"

Manager::Manager()
{
    relatedOrPlaceholder(m_function);
}

Manager::Manager(StoredRow) {}

QColor Manager::balanceFontColor() const
{
    return RecordColors::balanceColor(balance());
}

QVariant Manager::valueForIdentifier(const QString &identifier) const
{
    if (identifier == QLatin1String("name"))
        return m_name;
    if (identifier == QLatin1String("hidden"))
        return m_isHidden;
    if (identifier == QLatin1String("function"))
        return functionName();
    if (identifier == QLatin1String("selected"))
        return m_selected;
    if (identifier == QLatin1String("balance"))
        return balance();
    return emptyText();
}
