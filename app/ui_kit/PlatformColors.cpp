#include "PlatformColors.h"

#include <QApplication>
#include <QPalette>

namespace PlatformColors {

QColor controlHighlight()
{
    return QApplication::palette().color(QPalette::Midlight);
}

QColor scrollBar()
{
    return QApplication::palette().color(QPalette::Mid);
}

QColor windowBackground()
{
    return QApplication::palette().color(QPalette::Window);
}

QColor lightGray()
{
    return QColor::fromRgbF(2.0f / 3.0f, 2.0f / 3.0f, 2.0f / 3.0f, 1.0f);
}

} // namespace PlatformColors
