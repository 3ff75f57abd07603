#pragma once

#include <optional>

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

// The new window width that lets a right pane at least `wanted` wide fit, or nothing when the
// right pane is already wider. A hidden left pane counts the divider once, a shown one twice.
std::optional<int> widenedWindowWidth(int rightPaneWidth, int wanted, int divider, bool leftPaneHidden,
                                      int leftPaneWidth);

// The left edge that keeps a window `width` wide (frame included) inside the screen's
// available span [availableLeft, availableRight): moved left only as far as needed, never
// past the span's left edge.
int leftEdgeInView(int left, int width, int availableLeft, int availableRight);

// Pane widths after the split view went from oldTotal to newTotal (divider excluded).
struct PaneWidths
{
    int left = 0;
    int right = 0;
};
PaneWidths resizedPanes(PaneWidths old, int newTotal, bool leftPaneCollapsed);

} // namespace MainWindowGeometry
