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
    painter.setPen(PlatformColors::scrollBar());
    // The bottom edge: the last pixel row on screen.
    const int bottom = height() - 1;
    painter.drawLine(QPoint(area.x(), bottom), QPoint(area.x() + area.width(), bottom));
}
