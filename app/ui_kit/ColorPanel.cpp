#include "ColorPanel.h"

#include "DialogColorPanel.h"
#include "Seam.h"

ColorPanel &ColorPanel::current()
{
    return Seam::current<ColorPanel, DialogColorPanel>();
}
