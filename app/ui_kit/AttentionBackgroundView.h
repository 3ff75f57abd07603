#pragma once

#include "BackgroundView.h"

// A background that asks for attention: translucent red while lightning is on (it starts on).
class AttentionBackgroundView : public BackgroundView
{
    Q_OBJECT

public:
    explicit AttentionBackgroundView(QWidget *parent = nullptr) : BackgroundView(parent)
    {
        m_lightning = true;
    }

    QColor fillColor() const override;
};
