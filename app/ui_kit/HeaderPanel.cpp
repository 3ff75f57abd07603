#include "HeaderPanel.h"

#include "OutlineNotifier.h"
#include "PlatformColors.h"

#include <QPaintEvent>
#include <QPainter>

HeaderPanel::HeaderPanel(QWidget *parent) : QWidget(parent)
{
    // The connection ends with the panel.
    connect(&OutlineNotifier::instance(), &OutlineNotifier::itemExpandedOrCollapsed, this,
            &HeaderPanel::updateSelf);
}

void HeaderPanel::updateSelf()
{
    ++m_redrawCount;
    repaint();
}

void HeaderPanel::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    painter.fillRect(area, PlatformColors::controlHighlight());
    // The bottom edge, the last pixel row on screen: the outline of a 1-point line with square
    // caps along it, filled (the same pixels at every scale as stroking it, at a fraction of the cost).
    const int bottom = height() - 1;
    painter.fillRect(QRectF(area.x() - 0.5, bottom - 0.5, area.width() + 1.0, 1.0),
                     PlatformColors::scrollBar());
}
