#include "WidgetPrinter.h"

#include "PrintJob.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QWidget>

#include <algorithm>

namespace {
constexpr qreal maxPixelRatio = 3.0;
} // namespace

namespace WidgetPrinter {

bool print(QWidget &widget)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(36, 45, 36, 45), QPageLayout::Point));
    return PrintJob::run(printer, [&widget](QPagedPaintDevice &prepared) {
        const QSize size = widget.size().expandedTo(QSize(1, 1));
        QPainter painter;
        if (!painter.begin(&prepared))
            return false;
        const int resolution = prepared.logicalDpiX();
        const QRectF area = prepared.pageLayout().paintRectPixels(resolution);
        const qreal scale =
            std::min({area.width() / size.width(), area.height() / size.height(), resolution / 96.0});
        // Drawn as the screen draws it (a printer keeps no clip of a scrolled pane or a selected
        // field's text), at up to three pixels a point, so texts print sharp.
        const qreal ratio = std::clamp(scale, 1.0, maxPixelRatio);
        QImage look(size * ratio, QImage::Format_ARGB32_Premultiplied);
        look.setDevicePixelRatio(ratio);
        look.fill(Qt::white);
        widget.render(&look);
        painter.drawImage(QRectF(0, 0, size.width() * scale, size.height() * scale), look);
        return painter.end();
    });
}

} // namespace WidgetPrinter
