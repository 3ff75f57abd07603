#pragma once

#include <QFontMetricsF>
#include <QHash>
#include <QString>

#include <optional>
#include <vector>

// The characters' advances in one font summed over a text, each character's advance measured
// once: a text's width before shaping, which kerning and joining only narrow.
class CharacterAdvances
{
public:
    // Whether a text is also checked for characters the font has no glyph for (TextFont).
    enum class Glyphs { Trusted, Checked };

    explicit CharacterAdvances(const QFont &font, Glyphs glyphs = Glyphs::Trusted);

    // None when glyphs are checked and the font leaves a character of the text without one:
    // the check rides on the same walk over the text, each character asked once.
    std::optional<qreal> sum(const QString &text);
    // The text shaped, as it is drawn.
    qreal shaped(const QString &text) const;

private:
    qreal advanceOf(char32_t code, QStringView character);
    qreal measured(QStringView character) const;

    QFont m_font;
    QFontMetricsF m_metrics;
    Glyphs m_glyphs;
    // By code: a table for the first pages of Unicode (Latin, Greek, Cyrillic, Hebrew, Arabic),
    // a hash for the rest.
    std::vector<qreal> m_near;
    QHash<char32_t, qreal> m_far;
};
