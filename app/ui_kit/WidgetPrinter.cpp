#include "WidgetPrinter.h"

#include "PrintRunner.h"

#include <QPainter>
#include <QPrinter>
#include <QTextStream>
#include <QWidget>

#include <algorithm>

namespace WidgetPrinter {

bool print(QWidget &widget)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(36, 45, 36, 45), QPageLayout::Point));
    bool printed = PrintRunner::current().preparePrinter(printer);
    if (printed) {
        const QPixmap look = widget.grab();
        QPainter painter;
        printed = painter.begin(&printer);
        if (printed) {
            const QRectF area = printer.pageRect(QPrinter::DevicePixel);
            const qreal scale = std::min(
                {area.width() / look.width(), area.height() / look.height(), printer.resolution() / 96.0});
            painter.drawPixmap(QRectF(0, 0, look.width() * scale, look.height() * scale), look, look.rect());
            printed = painter.end();
        }
    }
    QTextStream(stdout) << (printed ? "true" : "false") << Qt::endl;
    return printed;
}

} // namespace WidgetPrinter
