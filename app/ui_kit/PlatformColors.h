#pragma once

#include <QColor>

// The platform's named colours as the kit paints them here.
namespace PlatformColors {

QColor controlHighlight();
QColor scrollBar();
QColor windowBackground();
QColor lightGray();

} // namespace PlatformColors
