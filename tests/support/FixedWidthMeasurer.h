#pragma once

#include "TextMeasurer.h"

// Every character the same width (5 points unless given), every line 10 high: layouts
// measured without fonts.
class FixedWidthMeasurer : public TextMeasurer
{
public:
    explicit FixedWidthMeasurer(qreal characterWidth = 5.0) : m_characterWidth(characterWidth) {}

    qreal width(const QString &text, const QFont &) const override { return m_characterWidth * text.size(); }
    qreal lineHeight(const QFont &) const override { return 10.0; }

private:
    qreal m_characterWidth;
};
