#include "TextFont.h"

#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QTextLayout>

#include <vector>

namespace TextFont {

namespace {

// What a font makes of a character, as flags: known once laid out; a glyph of some face of the
// font or its fallbacks; that face drawing in colour (an emoji), a picture and not an outline.
enum CharacterLook : quint8 { Unknown = 0, Known = 1, Drawn = 2, Coloured = 4 };

constexpr char32_t noncharacter = 0xFFFF;

bool isColoured(const QRawFont &face)
{
    return !face.fontTable("CBLC").isEmpty() || !face.fontTable("COLR").isEmpty();
}

// Laid out as a painter lays it out: a glyph 0 or a box is a character no face of the fallbacks had.
quint8 lookOf(const QFont &font, char32_t character)
{
    QTextLayout layout(QString::fromUcs4(&character, 1), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    quint8 look = Known | Drawn;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QRawFont face = run.rawFont();
        if (run.glyphIndexes().contains(0u) || isBoxFace(face))
            return Known;
        if (isColoured(face))
            look |= Coloured;
    }
    return look;
}

// What one font makes of each character, looked up as the character is read: the basic plane's
// answers in a table, the others by code.
class FontLooks
{
public:
    FontLooks() : m_basic(basicPlane, Unknown) {}

    quint8 of(const QFont &font, char32_t character)
    {
        if (character < basicPlane) {
            quint8 &look = m_basic[character];
            if (look == Unknown)
                look = lookOf(font, character);
            return look;
        }
        auto found = m_far.constFind(character);
        if (found == m_far.constEnd())
            found = m_far.insert(character, lookOf(font, character));
        return *found;
    }
    // The basic plane's answers so far, by code (Unknown where none yet).
    const quint8 *basic() const { return m_basic.data(); }

private:
    static constexpr char32_t basicPlane = 0x10000;
    std::vector<quint8> m_basic;
    QHash<char32_t, quint8> m_far;
};

// Answers per font and character: a report's names repeat their letters far more than their
// fonts or themselves, so each character is laid out once per font, whatever the number of names.
FontLooks &looksOf(const QFont &font)
{
    static QHash<QString, FontLooks> byFont;
    static QFont lastFont;
    static FontLooks *last = nullptr;
    if (!last || !(font == lastFont)) {
        last = &byFont[font.key()];
        lastFont = font;
    }
    return *last;
}

// True when any character of the text outside ASCII (which every face has) looks as asked. A
// name's letters are read as fast as they are summed up: most are answered from the table.
template <class Test> bool anyCharacter(const QFont &font, const QString &text, Test test)
{
    const auto *units = reinterpret_cast<const char16_t *>(text.constData());
    const qsizetype size = text.size();
    FontLooks *looks = nullptr;
    for (qsizetype at = 0; at < size; ++at) {
        const char16_t unit = units[at];
        if (unit < 0x80)
            continue;
        if (!looks)
            looks = &looksOf(font);
        quint8 look = looks->basic()[unit];
        if (look == Unknown || QChar::isSurrogate(unit)) {
            char32_t character = unit;
            if (QChar::isHighSurrogate(unit) && at + 1 < size && QChar::isLowSurrogate(units[at + 1]))
                character = QChar::surrogateToUcs4(unit, units[++at]);
            look = looks->of(font, character);
        }
        if (test(look))
            return true;
    }
    return false;
}

} // namespace

// Qt's box font stands in where no face could be loaded and claims every character, even a
// noncharacter no face maps; a real face answers from its own character map, whatever its format
// (a Type 1 face has no "cmap" or "head" table as Qt reads tables).
bool isBoxFace(const QRawFont &face)
{
    return face.supportsCharacter(noncharacter);
}

bool drawsEvery(const QFont &font, const QString &text)
{
    return !anyCharacter(font, text, [](quint8 look) { return !(look & Drawn); });
}

bool drawsInColour(const QFont &font, const QString &text)
{
    return anyCharacter(font, text, [](quint8 look) { return (look & Coloured) != 0; });
}

bool standsUpright(const QFont &font, const QString &text)
{
    return font.style() != QFont::StyleNormal && !drawsEvery(font, text);
}

QFont forText(const QFont &font, const QString &text)
{
    return standsUpright(font, text) ? upright(font) : font;
}

QFont upright(const QFont &font)
{
    QFont standing = font;
    standing.setStyle(QFont::StyleNormal);
    return standing;
}

} // namespace TextFont
