#include "BackgroundView.h"

#include "PlatformColors.h"

#include <QPaintEvent>
#include <QPainter>

void BackgroundView::setLightning(bool lightning)
{
    m_lightning = lightning;
    repaint();
}

QColor BackgroundView::fillColor() const
{
    return m_lightning ? QColor::fromRgbF(0.8f, 0.8f, 0.8f, 1.0f) : PlatformColors::windowBackground();
}

void BackgroundView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), fillColor());
}
