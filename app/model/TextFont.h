#pragma once

#include <QFont>
#include <QRawFont>
#include <QString>

// The font a text is drawn in. A slanted face often covers fewer scripts than the upright one
// of its family, and Qt takes a fallback family's slanted face for a script even when that face
// has no letters of it: an Arabic name in bold oblique came out as nothing or as empty boxes
// while the bold face holds every letter. A text the slanted font leaves a letter of without a
// glyph stands upright (a script without slanted letters is written upright anyway; a letter no
// face has shows at least as the upright face's box); every other text keeps its font. Whatever
// draws or measures a styled text asks here, so what is measured is what is drawn.
namespace TextFont {

// True for Qt's box font, whose every glyph is drawn as an empty box.
bool isBoxFace(const QRawFont &face);
// True when the font gives every character of the text a glyph of some installed face (ASCII
// is taken as drawn: every face has it). Answered per character and font, each laid out once.
bool drawsEvery(const QFont &font, const QString &text);
// True when a character of the text is drawn by a colour face (an emoji): a picture, which a
// PDF does not take as a glyph.
bool drawsInColour(const QFont &font, const QString &text);
// True when the font is slanted and leaves a character of the text without a glyph.
bool standsUpright(const QFont &font, const QString &text);
// The font, upright when the text stands upright in it.
QFont forText(const QFont &font, const QString &text);
// The font with its slant taken away.
QFont upright(const QFont &font);

} // namespace TextFont
