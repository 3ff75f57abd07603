#include "WebPageOpener.h"

#include "DesktopWebPageOpener.h"
#include "Seam.h"

WebPageOpener &WebPageOpener::current()
{
    return Seam::current<WebPageOpener, DesktopWebPageOpener>();
}

void WebPageOpener::install(WebPageOpener *opener)
{
    Seam::installed<WebPageOpener>() = opener;
}
