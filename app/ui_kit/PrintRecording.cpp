#include "PrintRecording.h"

#include <TextFont.h>

#include <QPainterPath>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace {

// Items other than texts carry a font they never use: a copy of one made once (a font made
// anew asks the application for its font, under a lock, for every item).
const QFont &unusedFont()
{
    static const QFont font;
    return font;
}

} // namespace

void PrintRecording::addText(const QRectF &box, int alignment, const QString &text, const QFont &font,
                             const QColor &color)
{
    add(PrintItem{
        PrintItem::Kind::Text, box, {}, text, TextFont::forText(font, text), alignment, color, 0, {}, {}});
}

void PrintRecording::addLine(const QLineF &line, const QColor &color, qreal lineWidth)
{
    add(PrintItem{PrintItem::Kind::Line,
                  QRectF(line.p1(), line.p2()).normalized(),
                  line,
                  {},
                  unusedFont(),
                  0,
                  color,
                  lineWidth,
                  {},
                  {}});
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
    add(PrintItem{PrintItem::Kind::Fill, rect, {}, {}, unusedFont(), 0, color, 0, {}, {}});
}

void PrintRecording::addImage(const QRectF &rect, const QImage &image)
{
    add(PrintItem{PrintItem::Kind::Image, rect, {}, {}, unusedFont(), 0, {}, 0, image, {}});
}

void PrintRecording::addShape(const QPainterPath &path, const QColor &color)
{
    add(PrintItem{PrintItem::Kind::Shape, path.boundingRect(), {}, {}, unusedFont(), 0, color, 0, {}, path});
}

void PrintRecording::add(PrintItem item)
{
    noteBottom(item.box.bottom());
    if (!item.isBreakable()) {
        const Span span{item.box.top(), item.box.bottom()};
        if (!m_wholeSpans.empty() && span.top < m_wholeSpans.back().top)
            m_wholeSpansByTop = false;
        m_wholeSpans.push_back(span);
    }
    m_items.append(std::move(item));
}

void PrintRecording::addPart(PartDrawing draw)
{
    m_parts.push_back({m_items.size(), std::move(draw)});
}

void PrintRecording::noteWholeSpan(qreal top, qreal bottom)
{
    // The texts of one table line share their span: the pager needs it once.
    if (!m_wholeSpans.empty() && m_wholeSpans.back().top == top && m_wholeSpans.back().bottom == bottom)
        return;
    if (!m_wholeSpans.empty() && top < m_wholeSpans.back().top)
        m_wholeSpansByTop = false;
    m_wholeSpans.push_back({top, bottom});
}

void PrintRecording::noteBottom(qreal bottom)
{
    m_extent = std::max(m_extent, bottom);
}

PrintRecording PrintRecording::onPage(const PageSlice &page) const
{
    QList<qsizetype> meeting;
    for (qsizetype index = 0; index < m_items.size(); ++index) {
        if (page.meets(m_items.at(index).box))
            meeting.append(index);
    }
    return onPage(page, meeting);
}

PrintRecording PrintRecording::onPage(const PageSlice &page, const QList<qsizetype> &meetingItems) const
{
    PrintRecording drawn;
    auto part = m_parts.begin();
    for (const qsizetype index : meetingItems) {
        for (; part != m_parts.end() && part->position <= index; ++part)
            addPartItems(*part, page, drawn);
        drawn.m_items.append(m_items.at(index));
    }
    for (; part != m_parts.end(); ++part)
        addPartItems(*part, page, drawn);
    return drawn;
}

void PrintRecording::addPartItems(const Part &part, const PageSlice &page, PrintRecording &into) const
{
    PrintRecording drawn;
    part.draw(drawn, page);
    for (PrintItem &item : drawn.m_items) {
        if (page.meets(item.box))
            into.m_items.append(std::move(item));
    }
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
