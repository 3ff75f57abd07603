#pragma once

#include <QLineF>
#include <QPointF>
#include <QRectF>

class QPainter;

// The tab control's geometry is worked out with the origin at the bottom left and y growing
// upwards; Qt widgets grow y downwards. Every conversion goes through here, so the drawing code
// keeps its bottom-up numbers.
namespace BottomUpGeometry {

// A rectangle given bottom-up inside a container of the given height, as Qt places it.
QRectF toTopDown(const QRectF &bottomUp, qreal containerHeight);
QPointF toTopDown(const QPointF &bottomUp, qreal containerHeight);
QLineF toTopDown(const QLineF &bottomUp, qreal containerHeight);

// Sets the painter up so that drawing with bottom-up coordinates lands where it belongs.
void flipPainter(QPainter &painter, qreal height);

} // namespace BottomUpGeometry
