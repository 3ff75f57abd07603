#pragma once

#include <TextFont.h>

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QRawFont>
#include <QString>
#include <QTextLayout>

// Names in the scripts a counterparty, product or spending may be named in, and what shows of
// them in a font.
namespace ScriptNames {

struct Name
{
    QString text;
    bool slanted; // the bold oblique face of the fonts the project installs has its letters
};

inline const QList<Name> &all()
{
    static const QList<Name> names{
        {QStringLiteral("Smith & Sons"), true},           {QString::fromUtf8("Ελληνική Εταιρεία"), true},
        {QString::fromUtf8("Компания Север"), true},      {QString::fromUtf8("חברת הצפון"), true},
        {QString::fromUtf8("شركة النور للتجارة"), false}, {QString::fromUtf8("مصاريف النقل"), false},
        {QString::fromUtf8("北方贸易公司"), false},       {QString::fromUtf8("บริษัท สยามการค้า"), true},
        {QString::fromUtf8("भारत ट्रेडिंग कंपनी"), true},     {QString::fromUtf8("Cake Shop 🍰"), true},
    };
    return names;
}

// The glyphs of the text laid out in the font that no installed face has: drawn as nothing or
// as an empty box (a glyph 0, or one of Qt's box font).
inline qsizetype missingGlyphs(const QFont &font, const QString &text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    qsizetype missing = 0;
    for (const QGlyphRun &run : layout.glyphRuns())
        missing +=
            TextFont::isBoxFace(run.rawFont()) ? run.glyphIndexes().size() : run.glyphIndexes().count(0u);
    return missing;
}

} // namespace ScriptNames
