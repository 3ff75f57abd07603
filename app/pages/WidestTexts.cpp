#include "WidestTexts.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr char32_t nearCodes = 0x800;
constexpr qreal unknown = -1;

using Candidate = std::pair<qreal, QString>;

bool smallerSumFirst(const Candidate &a, const Candidate &b)
{
    return a.first > b.first;
}

} // namespace

WidestTexts::WidestTexts(const QFont &font) : m_metrics(font), m_near(nearCodes, unknown)
{
    m_candidates.reserve(kept);
}

qreal WidestTexts::advanceOf(char32_t code, QStringView character)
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

qreal WidestTexts::advanceSum(const QString &text)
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

void WidestTexts::add(const QString &text)
{
    const qreal sum = advanceSum(text);
    if (m_candidates.size() < kept) {
        m_candidates.emplace_back(sum, text);
        std::push_heap(m_candidates.begin(), m_candidates.end(), smallerSumFirst);
        return;
    }
    if (sum <= m_candidates.front().first) {
        m_largestLeftOut = std::max(m_largestLeftOut, sum);
        return;
    }
    m_largestLeftOut = std::max(m_largestLeftOut, m_candidates.front().first);
    std::pop_heap(m_candidates.begin(), m_candidates.end(), smallerSumFirst);
    m_candidates.back() = {sum, text};
    std::push_heap(m_candidates.begin(), m_candidates.end(), smallerSumFirst);
}

int WidestTexts::width() const
{
    std::vector<const Candidate *> bySum;
    bySum.reserve(m_candidates.size());
    for (const Candidate &candidate : m_candidates)
        bySum.push_back(&candidate);
    std::sort(bySum.begin(), bySum.end(),
              [](const Candidate *a, const Candidate *b) { return a->first > b->first; });
    // Shaping a text costs far more than adding up its characters: shape only while a kept text
    // may still be wider than the widest so far.
    qreal widest = 0;
    for (const Candidate *candidate : bySum) {
        if (candidate->first <= widest)
            break;
        widest = std::max(widest, m_metrics.horizontalAdvance(candidate->second));
    }
    return static_cast<int>(std::ceil(std::max(widest, m_largestLeftOut)));
}
