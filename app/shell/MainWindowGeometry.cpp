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

namespace {

// Along one axis: the length that fits in `room` (not below `least`), and a start moved into
// [low, low + room) as far as needed, never before `low`.
int fittedLength(int length, int room, int least)
{
    return std::max(least, std::min(length, room));
}

int shiftedInside(int start, int length, int low, int room)
{
    return std::max(low, std::min(start, low + room - length));
}

} // namespace

QRect fittedInto(const QRect &content, const QMargins &frame, const QRect &available, const QSize &minimum)
{
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    const int width = fittedLength(content.width(), available.width() - frameWidth, minimum.width());
    const int height = fittedLength(content.height(), available.height() - frameHeight, minimum.height());
    const int left =
        shiftedInside(content.x() - frame.left(), width + frameWidth, available.x(), available.width());
    const int top =
        shiftedInside(content.y() - frame.top(), height + frameHeight, available.y(), available.height());
    return {left + frame.left(), top + frame.top(), width, height};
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
