#include "InertShell.h"

#include <Connector.h>

Connector &InertShell::connector()
{
    return Connector::sharedInstance();
}
