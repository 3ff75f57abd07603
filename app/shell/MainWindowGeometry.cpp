#include "MainWindowGeometry.h"

#include <algorithm>
#include <cmath>

namespace MainWindowGeometry {

bool shouldAdjustSizeOfSubview(bool isLeftPane, bool leftPaneCollapsed, int leftPaneWidth)
{
    if (!isLeftPane || leftPaneCollapsed)
        return true;
    return leftPaneWidth >= resizableLeftPaneMin && leftPaneWidth <= resizableLeftPaneMax;
}

std::optional<int> widenedWindowWidth(int rightPaneWidth, int wanted, int divider, bool leftPaneHidden,
                                      int leftPaneWidth)
{
    if (rightPaneWidth > wanted)
        return std::nullopt;
    const int left = leftPaneHidden ? 0 : leftPaneWidth + divider;
    return left + divider + wanted;
}

int leftEdgeInView(int left, int width, int availableLeft, int availableRight)
{
    const int overhang = left + width - availableRight;
    return overhang > 0 ? std::max(availableLeft, left - overhang) : left;
}

PaneWidths resizedPanes(PaneWidths old, int newTotal, bool leftPaneCollapsed)
{
    if (leftPaneCollapsed)
        return {old.left, newTotal};
    const int oldTotal = old.left + old.right;
    int left = old.left;
    if (shouldAdjustSizeOfSubview(true, false, old.left) && oldTotal > 0)
        left = static_cast<int>(std::lround(double(old.left) * newTotal / oldTotal));
    return {left, newTotal - left};
}

} // namespace MainWindowGeometry
