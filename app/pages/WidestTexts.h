#pragma once

#include "CharacterAdvances.h"

#include <QFont>
#include <QString>

#include <memory>
#include <vector>

// The widest of a column's texts on rows of one look, found as the rows are read without shaping
// every text. Each text is drawn in the look's font, or upright where that font's slant leaves
// a letter of it without a glyph (TextFont::forText), and is ranked by its characters' advances
// in that font summed (each character's advance measured once per font); only the `kept` texts
// of the largest sums are held, and only those may be shaped. Shaping does not make a text wider
// than its characters' advances (kerning and joining narrow it), so a text left out is no wider
// than the largest sum left out, and `width()` answers the widest kept text shaped, or that sum
// when it is larger: never narrower than the widest text, exact when the widest text is kept (it
// is unless more than `kept` texts come within its kerning of it), wider by at most that kerning
// otherwise.
class WidestTexts
{
public:
    static constexpr size_t kept = 32;

    explicit WidestTexts(const QFont &font);
    ~WidestTexts();

    void add(const QString &text);
    // In whole pixels, rounded up; 0 for no text.
    int width() const;

private:
    struct Candidate
    {
        qreal sum;
        QString text;
        const CharacterAdvances *drawnIn;
    };
    CharacterAdvances &upright();

    QFont m_font;
    CharacterAdvances m_look;
    // Made at the first text that stands upright.
    std::unique_ptr<CharacterAdvances> m_upright;
    // A heap, the smallest sum first.
    std::vector<Candidate> m_candidates;
    qreal m_largestLeftOut = 0;
};
