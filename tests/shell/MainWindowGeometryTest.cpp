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

// Frame included, the window lies in the screen's available area: shrunk to it when larger (never
// below its minimum) and moved in only as far as needed.
TEST(MainWindowGeometry, AWindowFitsTheScreenWithItsFrame)
{
    const QMargins frame(1, 24, 1, 1);
    const QSize minimum(640, 400);
    struct Case
    {
        QRect content;
        QRect available;
        QRect expected;
    };
    const Case cases[] = {
        // 1100 x 720 on a screen of that size: the title bar and edges come off the content.
        {QRect(0, 0, 1100, 720), QRect(0, 0, 1100, 720), QRect(1, 24, 1098, 695)},
        // On 1366 x 768 it fits as it is, centred, and stays where it is.
        {QRect(133, 24, 1100, 720), QRect(0, 0, 1366, 768), QRect(133, 24, 1100, 720)},
        // Below a panel of 30 at the top; a window past the right edge moves left only.
        {QRect(400, 10, 1100, 600), QRect(0, 30, 1366, 738), QRect(265, 54, 1100, 600)},
        // A screen smaller than the minimum: the minimum, from the screen's corner.
        {QRect(0, 0, 1100, 720), QRect(0, 0, 600, 380), QRect(1, 24, 640, 400)},
        // A second screen to the right.
        {QRect(1000, 0, 1100, 720), QRect(1366, 0, 1100, 720), QRect(1367, 24, 1098, 695)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(fittedInto(c.content, frame, c.available, minimum), c.expected) << c.content.x();
}
