#pragma once

#include "ColorPanel.h"

// The colour panel as Qt's colour dialog.
class DialogColorPanel : public ColorPanel
{
public:
    QColor choose(const QColor &initial, QWidget *parent) override;
};
