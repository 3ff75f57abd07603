#include "TextFont.h"

#include <QGlyphRun>
#include <QHash>
#include <QTextLayout>

#include <algorithm>

namespace TextFont {

namespace {

// Answers kept before they are let go: a report repeats its names and figures on every paint.
constexpr qsizetype rememberedAnswers = 4096;

bool isAscii(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

// Laid out as a painter lays it out: a glyph 0 is a character no face of the fallbacks had.
bool laidOutWhole(const QFont &font, const QString &text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return std::none_of(runs.cbegin(), runs.cend(),
                        [](const QGlyphRun &run) { return run.glyphIndexes().contains(0u); });
}

} // namespace

bool drawsEvery(const QFont &font, const QString &text)
{
    if (isAscii(text))
        return true;
    static QHash<QString, bool> answers;
    const QString key = font.key() + QChar(0) + text;
    const auto found = answers.constFind(key);
    if (found != answers.constEnd())
        return *found;
    if (answers.size() >= rememberedAnswers)
        answers.clear();
    return *answers.insert(key, laidOutWhole(font, text));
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
