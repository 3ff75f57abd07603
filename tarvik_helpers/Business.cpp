#include "Business.h"

Business::Business(const QString &name, const QString &url) : m_name(name), m_url(url) {}

QString Business::valueForIdentifier(const QString &identifier) const
{
    if (identifier == QLatin1String("name"))
        return m_name;
    if (identifier == QLatin1String("url"))
        return m_url;
    return {};
}
