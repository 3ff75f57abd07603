#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPainterPath>
#include <QRectF>
#include <QString>

// One thing a printed layout draws, in layout points measured from the top of the layout.
struct PrintItem
{
    enum class Kind { Text, Line, Fill, Image, Shape };

    Kind kind = Kind::Text;
    QRectF box;          // what the item covers (a line's bounding box)
    QLineF line;         // Line only
    QString text;        // Text only
    QFont font;          // Text only
    int alignment = 0;   // Text only: Qt::Alignment flags within the box
    QColor color;        // Text, Line, Fill
    qreal lineWidth = 0; // Line only
    QImage image;        // Image only
    QPainterPath path;   // Shape only: filled with color (a chart's slice)

    // Texts, images and shapes are moved whole to the next page; lines and fills may be cut.
    bool isBreakable() const { return kind == Kind::Line || kind == Kind::Fill; }
};
