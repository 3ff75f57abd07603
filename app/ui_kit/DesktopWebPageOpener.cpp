#include "DesktopWebPageOpener.h"

#include <QDesktopServices>
#include <QUrl>

bool DesktopWebPageOpener::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}
