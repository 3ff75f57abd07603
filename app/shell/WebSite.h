#pragma once

#include <QString>

// The program's web site, whose addresses the "Settings" list holds.
namespace WebSite {

// The site's base address, Russian or English; empty when the list names none.
QString base(bool russian);

} // namespace WebSite
