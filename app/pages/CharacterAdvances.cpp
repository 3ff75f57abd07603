#include "CharacterAdvances.h"

namespace {

constexpr char32_t nearCodes = 0x800;
constexpr qreal unknown = -1;

} // namespace

CharacterAdvances::CharacterAdvances(const QFont &font) : m_metrics(font), m_near(nearCodes, unknown) {}

qreal CharacterAdvances::advanceOf(char32_t code, QStringView character)
{
    if (code < nearCodes) {
        qreal &advance = m_near[code];
        if (advance == unknown)
            advance = m_metrics.horizontalAdvance(character.toString());
        return advance;
    }
    auto known = m_far.constFind(code);
    if (known == m_far.cend())
        known = m_far.insert(code, m_metrics.horizontalAdvance(character.toString()));
    return *known;
}

qreal CharacterAdvances::sum(const QString &text)
{
    qreal sum = 0;
    const auto *units = reinterpret_cast<const char16_t *>(text.constData());
    const qsizetype size = text.size();
    for (qsizetype at = 0; at < size; ++at) {
        const char16_t unit = units[at];
        // Most characters are read from the table, known after their first text.
        if (unit < nearCodes && m_near[unit] != unknown) {
            sum += m_near[unit];
            continue;
        }
        const bool pair =
            QChar::isHighSurrogate(unit) && at + 1 < size && QChar::isLowSurrogate(units[at + 1]);
        if (pair) {
            sum += advanceOf(QChar::surrogateToUcs4(unit, units[at + 1]), QStringView(text).mid(at, 2));
            ++at;
        } else {
            sum += advanceOf(unit, QStringView(text).mid(at, 1));
        }
    }
    return sum;
}

qreal CharacterAdvances::shaped(const QString &text) const
{
    return m_metrics.horizontalAdvance(text);
}
