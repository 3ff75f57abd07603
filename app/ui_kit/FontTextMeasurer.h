#pragma once

#include "TextMeasurer.h"

// Measures with the font's own metrics: what the printer will draw.
class FontTextMeasurer : public TextMeasurer
{
public:
    qreal width(const QString &text, const QFont &font) const override;
    qreal lineHeight(const QFont &font) const override;
};
