#include "BottomUpGeometry.h"

#include <QPainter>

namespace BottomUpGeometry {

QRectF toTopDown(const QRectF &bottomUp, qreal containerHeight)
{
    return QRectF(bottomUp.x(), containerHeight - bottomUp.y() - bottomUp.height(), bottomUp.width(),
                  bottomUp.height());
}

QPointF toTopDown(const QPointF &bottomUp, qreal containerHeight)
{
    return QPointF(bottomUp.x(), containerHeight - bottomUp.y());
}

QLineF toTopDown(const QLineF &bottomUp, qreal containerHeight)
{
    return QLineF(toTopDown(bottomUp.p1(), containerHeight), toTopDown(bottomUp.p2(), containerHeight));
}

void flipPainter(QPainter &painter, qreal height)
{
    painter.translate(0, height);
    painter.scale(1, -1);
}

} // namespace BottomUpGeometry
