#pragma once

#include <QFont>
#include <QString>

// Measures text for a printed layout. Layouts measure through it, so tests can lay out with
// fixed, font-independent widths.
class TextMeasurer
{
public:
    virtual ~TextMeasurer() = default;

    virtual qreal width(const QString &text, const QFont &font) const = 0;
    virtual qreal lineHeight(const QFont &font) const = 0;
};
