#include "WebSite.h"

#include <Bundle.h>
#include <PropertyList.h>

#include <QVariantMap>

namespace WebSite {

QString base(bool russian)
{
    const QVariantMap settings =
        PropertyList::readFile(Bundle::pathForResource(QStringLiteral("Settings"), QStringLiteral("plist")))
            .toMap();
    return settings.value(russian ? QStringLiteral("domain_ru") : QStringLiteral("domain_en")).toString();
}

} // namespace WebSite
