#include "ShellActions.h"

#include "InertShell.h"

#include <Seam.h>

ShellActions &ShellActions::current()
{
    return Seam::current<ShellActions, InertShell>();
}
