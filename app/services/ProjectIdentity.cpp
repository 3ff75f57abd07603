#include "ProjectIdentity.h"

#include "Connector.h"
#include "ProjectList.h"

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
    const QString name = ProjectList::defaultName().value_or(QString());
    if (name.isEmpty())
        return QString();
    return name + QLatin1Char('\n') + ProjectList::pathOf(name).value_or(QString());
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
