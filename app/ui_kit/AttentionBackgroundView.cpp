#include "AttentionBackgroundView.h"

#include "PlatformColors.h"

QColor AttentionBackgroundView::fillColor() const
{
    return m_lightning ? QColor::fromRgbF(1.0f, 0.0f, 0.0f, 0.6f) : PlatformColors::windowBackground();
}
