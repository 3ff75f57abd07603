#include "CharacterAdvances.h"

#include <TextFont.h>

namespace {

constexpr char32_t nearCodes = 0x800;
constexpr qreal unknown = -1;
// A character without a glyph in a checked font has no advance here: its texts are measured in
// another font.
constexpr qreal glyphless = -2;

} // namespace

CharacterAdvances::CharacterAdvances(const QFont &font, Glyphs glyphs)
    : m_font(font), m_metrics(font), m_glyphs(glyphs), m_near(nearCodes, unknown)
{}

qreal CharacterAdvances::measured(QStringView character) const
{
    const QString text = character.toString();
    if (m_glyphs == Glyphs::Checked && !TextFont::drawsEvery(m_font, text))
        return glyphless;
    return m_metrics.horizontalAdvance(text);
}

qreal CharacterAdvances::advanceOf(char32_t code, QStringView character)
{
    if (code < nearCodes) {
        qreal &advance = m_near[code];
        if (advance == unknown)
            advance = measured(character);
        return advance;
    }
    auto known = m_far.constFind(code);
    if (known == m_far.cend())
        known = m_far.insert(code, measured(character));
    return *known;
}

std::optional<qreal> CharacterAdvances::sum(const QString &text)
{
    qreal sum = 0;
    const auto *units = reinterpret_cast<const char16_t *>(text.constData());
    const qsizetype size = text.size();
    for (qsizetype at = 0; at < size; ++at) {
        const char16_t unit = units[at];
        // Most characters are read from the table, known after their first text.
        if (unit < nearCodes && m_near[unit] >= 0) {
            sum += m_near[unit];
            continue;
        }
        const bool pair =
            QChar::isHighSurrogate(unit) && at + 1 < size && QChar::isLowSurrogate(units[at + 1]);
        const qreal advance =
            pair ? advanceOf(QChar::surrogateToUcs4(unit, units[at + 1]), QStringView(text).mid(at, 2))
                 : advanceOf(unit, QStringView(text).mid(at, 1));
        if (advance == glyphless)
            return std::nullopt;
        sum += advance;
        if (pair)
            ++at;
    }
    return sum;
}

qreal CharacterAdvances::shaped(const QString &text) const
{
    return m_metrics.horizontalAdvance(text);
}
