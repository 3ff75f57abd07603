#pragma once

#include "PrintItem.h"

#include <QList>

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
    qreal extent() const;
    // The texts in drawing order, for tests and checks.
    QStringList texts() const;

private:
    QList<PrintItem> m_items;
};
