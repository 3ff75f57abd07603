#include "FPanel.h"

#include "PlatformColors.h"

#include <QPaintEvent>
#include <QPainter>

void FPanel::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    painter.fillRect(area, PlatformColors::controlHighlight());
    painter.setPen(PlatformColors::scrollBar());
    // The top edge: y = 0 on screen.
    painter.drawLine(QPoint(area.x(), 0), QPoint(area.x() + area.width(), 0));
}
