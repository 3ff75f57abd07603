#pragma once

#include "PrintItem.h"

#include <QList>

#include <vector>

class QPainterPath;

// What a layout pass draws, in order, in distance-from-top coordinates.
class PrintRecording
{
public:
    void addText(const QRectF &box, int alignment, const QString &text, const QFont &font,
                 const QColor &color);
    void addLine(const QLineF &line, const QColor &color, qreal lineWidth);
    // Every straight segment of the path as a line.
    void addPath(const QPainterPath &path, const QColor &color, qreal lineWidth);
    void addFill(const QRectF &rect, const QColor &color);
    void addImage(const QRectF &rect, const QImage &image);
    // A closed path filled with the colour, kept whole on one page.
    void addShape(const QPainterPath &path, const QColor &color);

    const QList<PrintItem> &items() const { return m_items; }
    // The bottom of the lowest item: what gets paged.
    qreal extent() const { return m_extent; }
    // Where the items that move whole across a page break (texts, images, shapes) start and end,
    // in drawing order: kept apart, small, so that paging a long layout reads only these.
    struct Span
    {
        qreal top = 0;
        qreal bottom = 0;
    };
    const std::vector<Span> &wholeSpans() const { return m_wholeSpans; }
    // Whether no whole item starts above one drawn before it (a layout drawn top down).
    bool wholeSpansByTop() const { return m_wholeSpansByTop; }
    // The texts in drawing order, for tests and checks.
    QStringList texts() const;

private:
    void add(PrintItem item);

    QList<PrintItem> m_items;
    std::vector<Span> m_wholeSpans;
    bool m_wholeSpansByTop = true;
    qreal m_extent = 0;
};
