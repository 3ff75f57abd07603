#include "FontTextMeasurer.h"

#include <QFontMetricsF>

qreal FontTextMeasurer::width(const QString &text, const QFont &font) const
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

qreal FontTextMeasurer::lineHeight(const QFont &font) const
{
    return QFontMetricsF(font).height();
}
