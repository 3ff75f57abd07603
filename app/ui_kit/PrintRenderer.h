#pragma once

#include "PrintPager.h"

class PrintRecording;
class QPainter;
class QPagedPaintDevice;

// Draws a recording onto paper, page by page.
namespace PrintRenderer {

// Draws one page with the painter already set up in layout points (origin at the top left of
// the printable area); the page's band is clipped to the given width.
void renderPage(QPainter &painter, const PrintRecording &recording, const PageSlice &page, qreal width);

// Prints every page onto the printer (or a PDF writer), the layout scaled by scale, showing its
// progress when long (PrintProgress); false when it could not be opened or the user cancelled.
bool renderToPrinter(QPagedPaintDevice &printer, const PrintRecording &recording,
                     const QList<PageSlice> &pages, qreal width, qreal scale);

} // namespace PrintRenderer
