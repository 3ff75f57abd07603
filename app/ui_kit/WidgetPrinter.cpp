#include "WidgetPrinter.h"

#include "PrintJob.h"

#include <QPainter>
#include <QPrinter>
#include <QWidget>

#include <algorithm>

namespace WidgetPrinter {

bool print(QWidget &widget)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(36, 45, 36, 45), QPageLayout::Point));
    return PrintJob::run(printer, [&widget](QPagedPaintDevice &prepared) {
        const QSize look = widget.size();
        QPainter painter;
        if (!painter.begin(&prepared))
            return false;
        const int resolution = prepared.logicalDpiX();
        const QRectF area = prepared.pageLayout().paintRectPixels(resolution);
        const qreal scale = std::min({area.width() / std::max(1, look.width()),
                                      area.height() / std::max(1, look.height()), resolution / 96.0});
        painter.scale(scale, scale);
        // Drawn rather than grabbed: texts stay texts, sharp at the printer's resolution.
        widget.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        return painter.end();
    });
}

} // namespace WidgetPrinter
