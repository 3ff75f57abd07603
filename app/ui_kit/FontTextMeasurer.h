#pragma once

#include "TextMeasurer.h"

#include <QFontMetricsF>
#include <QHash>

#include <memory>
#include <vector>

// Measures with the font's own metrics: what the printer will draw. A layout measures the same
// texts again and again (names, dates, the words of wrapped texts): each font's metrics are made
// once and each text's width is kept, up to a bound, for as long as the measurer lives.
class FontTextMeasurer : public TextMeasurer
{
public:
    FontTextMeasurer();
    ~FontTextMeasurer() override;

    qreal width(const QString &text, const QFont &font) const override;
    qreal lineHeight(const QFont &font) const override;

private:
    struct Measured;

    Measured &measuredIn(const QFont &font) const;

    mutable std::vector<std::unique_ptr<Measured>> m_fonts;
};
