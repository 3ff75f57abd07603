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
        const QPixmap look = widget.grab();
        QPainter painter;
        if (!painter.begin(&prepared))
            return false;
        const int resolution = prepared.logicalDpiX();
        const QRectF area = prepared.pageLayout().paintRectPixels(resolution);
        const qreal scale =
            std::min({area.width() / look.width(), area.height() / look.height(), resolution / 96.0});
        painter.drawPixmap(QRectF(0, 0, look.width() * scale, look.height() * scale), look, look.rect());
        return painter.end();
    });
}

} // namespace WidgetPrinter
