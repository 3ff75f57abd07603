#include "FontTextMeasurer.h"

#include <TextFont.h>

namespace {
// Widths kept per font before they are let go (a long printout's numbers are seldom alike).
constexpr qsizetype rememberedWidths = 8192;
} // namespace

struct FontTextMeasurer::Measured
{
    explicit Measured(const QFont &measuredFont) : font(measuredFont), metrics(measuredFont) {}

    QFont font;
    QFontMetricsF metrics;
    qreal height = metrics.height();
    QHash<QString, qreal> widths;
};

FontTextMeasurer::FontTextMeasurer() = default;

FontTextMeasurer::~FontTextMeasurer() = default;

FontTextMeasurer::Measured &FontTextMeasurer::measuredIn(const QFont &font) const
{
    // A layout's fonts are copies of a few: found by their shared data, else compared in full.
    for (const std::unique_ptr<Measured> &measured : m_fonts) {
        if (measured->font == font)
            return *measured;
    }
    m_fonts.push_back(std::make_unique<Measured>(font));
    return *m_fonts.back();
}

qreal FontTextMeasurer::width(const QString &text, const QFont &font) const
{
    // In the font the recording will draw it in.
    Measured &measured = measuredIn(TextFont::forText(font, text));
    const auto found = measured.widths.constFind(text);
    if (found != measured.widths.constEnd())
        return *found;
    if (measured.widths.size() >= rememberedWidths)
        measured.widths.clear();
    const qreal width = measured.metrics.horizontalAdvance(text);
    measured.widths.insert(text, width);
    return width;
}

qreal FontTextMeasurer::lineHeight(const QFont &font) const
{
    return measuredIn(font).height;
}
