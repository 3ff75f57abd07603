#include "ProjectIdentity.h"

#include "Connector.h"
#include "UserDefaults.h"

namespace ProjectIdentity {

namespace {

std::function<QString()> &source()
{
    static std::function<QString()> custom;
    return custom;
}

QString fromDefaults()
{
    if (!Connector::sharedInstance().db())
        return QString();
    const UserDefaults &defaults = UserDefaults::standard();
    const QString name = defaults.stringForKey(QStringLiteral("defaultBusiness"));
    if (name.isEmpty())
        return QString();
    return name + QLatin1Char('\n') +
           defaults.dictionaryForKey(QStringLiteral("businesses")).value(name).toString();
}

} // namespace

QString current()
{
    return source() ? source()() : fromDefaults();
}

void setSource(std::function<QString()> custom)
{
    source() = std::move(custom);
}

} // namespace ProjectIdentity
