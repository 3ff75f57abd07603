#include "WidestTexts.h"

#include <TextFont.h>

#include <algorithm>
#include <cmath>

WidestTexts::WidestTexts(const QFont &font)
    : m_font(font), m_look(font, font.style() == QFont::StyleNormal ? CharacterAdvances::Glyphs::Trusted
                                                                    : CharacterAdvances::Glyphs::Checked)
{
    m_candidates.reserve(kept);
}

WidestTexts::~WidestTexts() = default;

CharacterAdvances &WidestTexts::upright()
{
    if (!m_upright)
        m_upright = std::make_unique<CharacterAdvances>(TextFont::upright(m_font));
    return *m_upright;
}

void WidestTexts::add(const QString &text)
{
    const auto smallerSumFirst = [](const Candidate &a, const Candidate &b) { return a.sum > b.sum; };
    // A text the look's slant leaves a letter of without a glyph stands upright (TextFont).
    CharacterAdvances *advances = &m_look;
    std::optional<qreal> summed = m_look.sum(text);
    if (!summed) {
        advances = &upright();
        summed = advances->sum(text);
    }
    const qreal sum = summed.value_or(0);
    if (m_candidates.size() < kept) {
        m_candidates.push_back({sum, text, advances});
        std::push_heap(m_candidates.begin(), m_candidates.end(), smallerSumFirst);
        return;
    }
    if (sum <= m_candidates.front().sum) {
        m_largestLeftOut = std::max(m_largestLeftOut, sum);
        return;
    }
    m_largestLeftOut = std::max(m_largestLeftOut, m_candidates.front().sum);
    std::pop_heap(m_candidates.begin(), m_candidates.end(), smallerSumFirst);
    m_candidates.back() = {sum, text, advances};
    std::push_heap(m_candidates.begin(), m_candidates.end(), smallerSumFirst);
}

int WidestTexts::width() const
{
    std::vector<const Candidate *> bySum;
    bySum.reserve(m_candidates.size());
    for (const Candidate &candidate : m_candidates)
        bySum.push_back(&candidate);
    std::sort(bySum.begin(), bySum.end(),
              [](const Candidate *a, const Candidate *b) { return a->sum > b->sum; });
    // Shaping a text costs far more than adding up its characters: shape only while a kept text
    // may still be wider than the widest so far.
    qreal widest = 0;
    for (const Candidate *candidate : bySum) {
        if (candidate->sum <= widest)
            break;
        widest = std::max(widest, candidate->drawnIn->shaped(candidate->text));
    }
    return static_cast<int>(std::ceil(std::max(widest, m_largestLeftOut)));
}
