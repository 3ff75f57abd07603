#pragma once

#include <QMargins>
#include <QRect>

// The sizing rules of the main window's two panes, kept free of widgets so they can be
// checked with plain numbers.
namespace MainWindowGeometry {

// The left pane comes back this wide whenever it is shown again.
constexpr int shownLeftPaneWidth = 250;
// A shown left pane keeps its width while the window resizes unless it lies in this range.
constexpr int resizableLeftPaneMin = 250;
constexpr int resizableLeftPaneMax = 300;

// Whether a pane takes part in a resize of the split view: no only for a shown left pane
// narrower than 250 or wider than 300 points.
bool shouldAdjustSizeOfSubview(bool isLeftPane, bool leftPaneCollapsed, int leftPaneWidth);

// The window's size when it first opens, without its frame; smaller on a smaller screen.
constexpr int defaultWidth = 1100;
constexpr int defaultHeight = 720;

// Where a window whose content lies at `content` and whose frame adds `frame` around it goes
// so that, frame included, it lies inside the screen's available area: no larger than that area
// (never below `minimum`), and moved in along each axis only as far as needed.
QRect fittedInto(const QRect &content, const QMargins &frame, const QRect &available, const QSize &minimum);

// Pane widths after the split view went from oldTotal to newTotal (divider excluded).
struct PaneWidths
{
    int left = 0;
    int right = 0;
};
PaneWidths resizedPanes(PaneWidths old, int newTotal, bool leftPaneCollapsed);

} // namespace MainWindowGeometry
