#include "StopProgressIcon.h"

#include <QPainter>
#include <QPixmap>

namespace StopProgressIcon {

QIcon icon()
{
    QIcon result;
    for (const int side : {8, 16, 32}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal inset = side / 8.0;
        painter.setPen(QPen(QColor(60, 60, 60), side / 6.0, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(inset, inset), QPointF(side - inset, side - inset));
        painter.drawLine(QPointF(side - inset, inset), QPointF(inset, side - inset));
        painter.end();
        result.addPixmap(pixmap);
    }
    return result;
}

} // namespace StopProgressIcon
