#include "PrintRecording.h"

#include <QPainterPath>
#include <QStringList>

#include <algorithm>
#include <utility>

void PrintRecording::addText(const QRectF &box, int alignment, const QString &text, const QFont &font,
                             const QColor &color)
{
    PrintItem item;
    item.kind = PrintItem::Kind::Text;
    item.box = box;
    item.alignment = alignment;
    item.text = text;
    item.font = font;
    item.color = color;
    add(std::move(item));
}

void PrintRecording::addLine(const QLineF &line, const QColor &color, qreal lineWidth)
{
    PrintItem item;
    item.kind = PrintItem::Kind::Line;
    item.line = line;
    item.box = QRectF(line.p1(), line.p2()).normalized();
    item.color = color;
    item.lineWidth = lineWidth;
    add(std::move(item));
}

void PrintRecording::addPath(const QPainterPath &path, const QColor &color, qreal lineWidth)
{
    for (const QPolygonF &polygon : path.toSubpathPolygons()) {
        for (qsizetype i = 1; i < polygon.size(); ++i)
            addLine(QLineF(polygon.at(i - 1), polygon.at(i)), color, lineWidth);
    }
}

void PrintRecording::addFill(const QRectF &rect, const QColor &color)
{
    PrintItem item;
    item.kind = PrintItem::Kind::Fill;
    item.box = rect;
    item.color = color;
    add(std::move(item));
}

void PrintRecording::addImage(const QRectF &rect, const QImage &image)
{
    PrintItem item;
    item.kind = PrintItem::Kind::Image;
    item.box = rect;
    item.image = image;
    add(std::move(item));
}

void PrintRecording::addShape(const QPainterPath &path, const QColor &color)
{
    PrintItem item;
    item.kind = PrintItem::Kind::Shape;
    item.box = path.boundingRect();
    item.path = path;
    item.color = color;
    add(std::move(item));
}

void PrintRecording::add(PrintItem item)
{
    m_extent = std::max(m_extent, item.box.bottom());
    if (!item.isBreakable()) {
        const Span span{item.box.top(), item.box.bottom()};
        if (!m_wholeSpans.empty() && span.top < m_wholeSpans.back().top)
            m_wholeSpansByTop = false;
        m_wholeSpans.push_back(span);
    }
    m_items.append(std::move(item));
}

QStringList PrintRecording::texts() const
{
    QStringList result;
    for (const PrintItem &item : m_items) {
        if (item.kind == PrintItem::Kind::Text)
            result.append(item.text);
    }
    return result;
}
