#include "MainWindowGeometry.h"

#include <gtest/gtest.h>

using namespace MainWindowGeometry;

TEST(MainWindowGeometry, LeftPaneResizesOnlyBetween250And300)
{
    struct Case
    {
        int width;
        bool collapsed;
        bool adjusts;
    };
    for (const Case &c :
         {Case{260, false, true}, Case{250, false, true}, Case{300, false, true}, Case{240, false, false},
          Case{310, false, false}, Case{240, true, true}, Case{0, true, true}}) {
        EXPECT_EQ(shouldAdjustSizeOfSubview(true, c.collapsed, c.width), c.adjusts) << c.width;
        EXPECT_TRUE(shouldAdjustSizeOfSubview(false, c.collapsed, c.width));
    }
}

TEST(MainWindowGeometry, WideningCountsTheDividerOnceOrTwice)
{
    EXPECT_EQ(widenedWindowWidth(900, 1200, 1, true, 0), 1201);
    EXPECT_EQ(widenedWindowWidth(900, 1200, 1, false, 250), 1452);
    // Exactly as wide as wanted is not wide enough; wider leaves the window alone.
    EXPECT_EQ(widenedWindowWidth(1200, 1200, 1, true, 0), 1201);
    EXPECT_FALSE(widenedWindowWidth(1300, 1200, 1, true, 0).has_value());
    EXPECT_EQ(widenedWindowWidth(700, 745, 1, false, 250), 997);
    EXPECT_FALSE(widenedWindowWidth(800, 745, 1, false, 250).has_value());
}

TEST(MainWindowGeometry, ResizeKeepsANarrowOrWideLeftPane)
{
    const PaneWidths kept = resizedPanes({240, 760}, 1200, false);
    EXPECT_EQ(kept.left, 240);
    EXPECT_EQ(kept.right, 960);
    const PaneWidths shared = resizedPanes({260, 740}, 1100, false);
    EXPECT_EQ(shared.left, 286);
    EXPECT_EQ(shared.right, 814);
    const PaneWidths collapsed = resizedPanes({0, 1000}, 1200, true);
    EXPECT_EQ(collapsed.right, 1200);
}

TEST(MainWindowGeometry, WidenedWindowMovesBackIntoTheScreen)
{
    struct Case
    {
        int left, width, expected;
    };
    // A screen spanning 0 to 1600.
    for (const Case &c : {Case{249, 1458, 142}, Case{0, 1458, 0}, Case{100, 1500, 100}, Case{300, 1800, 0},
                          Case{-50, 900, -50}}) {
        EXPECT_EQ(leftEdgeInView(c.left, c.width, 0, 1600), c.expected) << c.left << " " << c.width;
    }
}
