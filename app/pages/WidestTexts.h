#pragma once

#include <QFontMetricsF>
#include <QHash>
#include <QString>

#include <utility>
#include <vector>

// The widest of a column's texts drawn in one font, found as the rows are read without shaping
// every text: each text is ranked by its characters' advances summed (each character's advance
// measured once), only the `kept` texts of the largest sums are held, and only those may be
// shaped. Shaping does not make a text wider than its characters' advances (kerning and joining
// narrow it), so a text left out is no wider than the largest sum left out, and `width()` answers
// the widest kept text shaped, or that sum when it is larger: never narrower than the widest
// text, exact when the widest text is kept (it is unless more than `kept` texts come within its
// kerning of it), wider by at most that kerning otherwise.
class WidestTexts
{
public:
    static constexpr size_t kept = 32;

    explicit WidestTexts(const QFont &font);

    void add(const QString &text);
    // In whole pixels, rounded up; 0 for no text.
    int width() const;

private:
    qreal advanceSum(const QString &text);
    qreal advanceOf(char32_t code, QStringView character);

    QFontMetricsF m_metrics;
    // The advances of the characters met, by code: a table for the first pages of Unicode
    // (Latin, Greek, Cyrillic, Hebrew, Arabic), a hash for the rest.
    std::vector<qreal> m_near;
    QHash<char32_t, qreal> m_far;
    // A heap, the smallest sum first.
    std::vector<std::pair<qreal, QString>> m_candidates;
    qreal m_largestLeftOut = 0;
};
