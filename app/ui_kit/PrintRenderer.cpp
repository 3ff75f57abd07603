#include "PrintRenderer.h"

#include "PrintProgress.h"
#include "PrintRecording.h"

#include <TextFont.h>

#include <QImage>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace {

void drawText(QPainter &painter, const PrintItem &item)
{
    // A paragraph runs left to right as on screen, so a right-to-left name's leading spaces (its
    // row's indentation) stand on its left as every other name's do.
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.setFont(item.font);
    painter.setPen(item.color);
    painter.drawText(item.box, item.alignment | Qt::TextDontClip, item.text);
}

// A PDF takes glyphs as outlines, and a colour face's (an emoji's) has none: it would be left
// out. Such a text goes to the paper as a picture of it, drawn as the screen draws it.
void drawTextAsPicture(QPainter &painter, const PrintItem &item)
{
    constexpr qreal pixelsAPoint = 4;
    // Room around the box for what a text's glyphs draw beyond its advance.
    const qreal margin = item.box.height();
    const QRectF area = item.box.adjusted(-margin, -margin / 2, margin, margin / 2);
    QImage picture((area.size() * pixelsAPoint).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter pictured(&picture);
        pictured.setRenderHints(painter.renderHints());
        pictured.scale(pixelsAPoint, pixelsAPoint);
        pictured.translate(-area.topLeft());
        drawText(pictured, item);
    }
    painter.drawImage(area, picture);
}

bool takesGlyphsAsOutlines(const QPainter &painter)
{
    return painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Pdf;
}

void drawItem(QPainter &painter, const PrintItem &item)
{
    switch (item.kind) {
    case PrintItem::Kind::Text:
        if (takesGlyphsAsOutlines(painter) && TextFont::drawsInColour(item.font, item.text))
            drawTextAsPicture(painter, item);
        else
            drawText(painter, item);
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

// Draws what meets the page (PrintRecording::onPage): the items it holds and what its parts
// draw for this page only.
void drawPage(QPainter &painter, const PrintRecording &page, const PageSlice &slice, qreal width)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A point of slack around the band, so that a rule lying on a page break shows in full on
    // both pages; texts and images never cross a break.
    painter.setClipRect(QRectF(-1, -1, width + 2, slice.height() + 2));
    painter.translate(0, -slice.top);
    for (const PrintItem &item : page.items())
        drawItem(painter, item);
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
        for (; page != pages.end() && page->meets(item.box); ++page)
            byPage[page - pages.begin()].append(index);
    }
    return byPage;
}
} // namespace

namespace PrintRenderer {

void renderPage(QPainter &painter, const PrintRecording &recording, const PageSlice &page, qreal width)
{
    drawPage(painter, recording.onPage(page), page, width);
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
    PrintProgress progress(static_cast<int>(pages.size()));
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (i > 0 && !printer.newPage())
            return false;
        drawPage(painter, recording.onPage(pages.at(i), byPage.at(i)), pages.at(i), width);
        if (!progress.pagePrinted(static_cast<int>(i + 1))) {
            // A cancelled run sends a printer none of its pages; a file keeps its older content.
            if (auto *paper = dynamic_cast<QPrinter *>(&printer))
                paper->abort();
            return false;
        }
    }
    return painter.end();
}

} // namespace PrintRenderer
