#include "LocalZone.h"

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

namespace LocalZone {

bool readOnce()
{
    if (qEnvironmentVariableIsSet("TZ"))
        return false;
    qputenv("TZ", QByteArray(":") + systemZoneFile());
    tzset();
    return true;
}

} // namespace LocalZone
