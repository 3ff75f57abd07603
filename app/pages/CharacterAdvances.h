#pragma once

#include <QFontMetricsF>
#include <QHash>
#include <QString>

#include <vector>

// The characters' advances in one font summed over a text, each character's advance measured
// once: a text's width before shaping, which kerning and joining only narrow.
class CharacterAdvances
{
public:
    explicit CharacterAdvances(const QFont &font);

    qreal sum(const QString &text);
    // The text shaped, as it is drawn.
    qreal shaped(const QString &text) const;

private:
    qreal advanceOf(char32_t code, QStringView character);

    QFontMetricsF m_metrics;
    // By code: a table for the first pages of Unicode (Latin, Greek, Cyrillic, Hebrew, Arabic),
    // a hash for the rest.
    std::vector<qreal> m_near;
    QHash<char32_t, qreal> m_far;
};
