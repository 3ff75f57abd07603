#include "PrintRenderer.h"

#include "PrintRecording.h"

#include <QPagedPaintDevice>
#include <QPainter>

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
} // namespace

namespace PrintRenderer {

void renderPage(QPainter &painter, const PrintRecording &recording, const PageSlice &page, qreal width)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A point of slack around the band, so that a rule lying on a page break shows in full on
    // both pages; texts and images never cross a break.
    painter.setClipRect(QRectF(-1, -1, width + 2, page.height() + 2));
    painter.translate(0, -page.top);
    for (const PrintItem &item : recording.items()) {
        if (item.box.bottom() >= page.top && item.box.top() <= page.bottom)
            drawItem(painter, item);
    }
    painter.restore();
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
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (i > 0 && !printer.newPage())
            return false;
        renderPage(painter, recording, pages.at(i), width);
    }
    return painter.end();
}

} // namespace PrintRenderer
