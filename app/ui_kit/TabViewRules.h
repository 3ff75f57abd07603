#pragma once

// The rule the strip and the page area share, so that their active positions stay equal.
namespace TabViewRules {

// The active position after the page at closed left, with remaining pages left: closing the
// active page activates the last page (0 when none is left); closing one to its left keeps
// the same page active.
inline int activeAfterClose(int active, int closed, int remaining)
{
    if (active == closed)
        return remaining >= 1 ? remaining - 1 : 0;
    if (active > closed)
        return active - 1;
    return active;
}

} // namespace TabViewRules
