#pragma once

#include "TextMeasurer.h"

// Every character 5 points wide, every line 10 high: layouts measured without fonts.
class FixedWidthMeasurer : public TextMeasurer
{
public:
    qreal width(const QString &text, const QFont &) const override { return 5.0 * text.size(); }
    qreal lineHeight(const QFont &) const override { return 10.0; }
};
