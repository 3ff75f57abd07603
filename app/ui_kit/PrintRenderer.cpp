#include "PrintRenderer.h"

#include "PrintRecording.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace {
void drawItem(QPainter &painter, const PrintItem &item)
{
    switch (item.kind) {
    case PrintItem::Kind::Text:
        painter.setFont(item.font);
        painter.setPen(item.color);
        painter.drawText(item.box, item.alignment | Qt::TextDontClip, item.text);
        break;
    case PrintItem::Kind::Line:
        painter.setPen(QPen(item.color, item.lineWidth));
        painter.drawLine(item.line);
        break;
    case PrintItem::Kind::Fill:
        painter.fillRect(item.box, item.color);
        break;
    case PrintItem::Kind::Image:
        painter.drawImage(item.box, item.image);
        break;
    case PrintItem::Kind::Shape:
        painter.fillPath(item.path, item.color);
        break;
    }
}

bool meets(const PrintItem &item, const PageSlice &page)
{
    return item.box.bottom() >= page.top && item.box.top() <= page.bottom;
}

void drawPage(QPainter &painter, const PrintRecording &recording, const PageSlice &page, qreal width,
              const QList<qsizetype> &items)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A point of slack around the band, so that a rule lying on a page break shows in full on
    // both pages; texts and images never cross a break.
    painter.setClipRect(QRectF(-1, -1, width + 2, page.height() + 2));
    painter.translate(0, -page.top);
    for (const qsizetype index : items)
        drawItem(painter, recording.items().at(index));
    painter.restore();
}

// The items each page meets, in drawing order, found in one pass over the items: each page
// then draws only its own instead of looking at every item of the layout.
QList<QList<qsizetype>> itemsByPage(const PrintRecording &recording, const QList<PageSlice> &pages)
{
    QList<QList<qsizetype>> byPage(pages.size());
    for (qsizetype index = 0; index < recording.items().size(); ++index) {
        const PrintItem &item = recording.items().at(index);
        auto page = std::lower_bound(pages.begin(), pages.end(), item.box.top(),
                                     [](const PageSlice &slice, qreal top) { return slice.bottom < top; });
        for (; page != pages.end() && meets(item, *page); ++page)
            byPage[page - pages.begin()].append(index);
    }
    return byPage;
}
} // namespace

namespace PrintRenderer {

void renderPage(QPainter &painter, const PrintRecording &recording, const PageSlice &page, qreal width)
{
    QList<qsizetype> meeting;
    for (qsizetype index = 0; index < recording.items().size(); ++index) {
        if (meets(recording.items().at(index), page))
            meeting.append(index);
    }
    drawPage(painter, recording, page, width, meeting);
}

bool renderToPrinter(QPagedPaintDevice &printer, const PrintRecording &recording,
                     const QList<PageSlice> &pages, qreal width, qreal scale)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // Layout points onto device pixels; the painter's origin is the printable area's corner.
    const qreal devicePerPoint = printer.logicalDpiX() / 72.0;
    painter.scale(devicePerPoint * scale, devicePerPoint * scale);
    const QList<QList<qsizetype>> byPage = itemsByPage(recording, pages);
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (i > 0 && !printer.newPage())
            return false;
        drawPage(painter, recording, pages.at(i), width, byPage.at(i));
    }
    return painter.end();
}

} // namespace PrintRenderer
