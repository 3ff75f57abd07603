#pragma once

// Told of every page the tab control closes (never of removeAll).
class CustomTabViewDelegateProtocol
{
public:
    virtual ~CustomTabViewDelegateProtocol() = default;

    // The page at position is already out of the page area; the remaining pages still carry
    // their old index.
    virtual void removedPageAtIndex(int position) = 0;
};
