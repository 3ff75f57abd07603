#pragma once

#include <QLineF>
#include <QPointF>
#include <QRectF>

class QPainter;

// The tab control's geometry is specified with the origin at the bottom left and y growing
// upwards; Qt widgets grow y downwards. Every conversion goes through here, so the numbers in
// the drawing code can stay the specified ones.
namespace BottomUpGeometry {

// A rectangle given bottom-up inside a container of the given height, as Qt places it.
QRectF toTopDown(const QRectF &bottomUp, qreal containerHeight);
QPointF toTopDown(const QPointF &bottomUp, qreal containerHeight);
QLineF toTopDown(const QLineF &bottomUp, qreal containerHeight);

// Sets the painter up so that drawing with bottom-up coordinates lands where it belongs.
void flipPainter(QPainter &painter, qreal height);

} // namespace BottomUpGeometry
