#pragma once

#include <QColor>

class QWidget;

// The one door to the colour panel (a colour well's choice); tests install a scripted one.
class ColorPanel
{
public:
    virtual ~ColorPanel() = default;

    // The colour chosen, starting from `initial`; an invalid colour when the user cancels.
    virtual QColor choose(const QColor &initial, QWidget *parent) = 0;

    static ColorPanel &current();
};
