#include "TabViewHeader.h"
#include "CustomTabView.h"
#include "TabViewHeaderTab.h"
#include "TestPages.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class Strip : public ::testing::Test
{
protected:
    void SetUp() override
    {
        control.resize(800, 600);
        control.show();
    }

    void addPages(int count)
    {
        for (int i = 0; i < count; ++i) {
            pages.push_back(std::make_unique<CountingPage>());
            control.addPageWithView(pages.back().get(), QStringLiteral("Page %1").arg(i));
        }
    }

    TabViewHeader &strip() { return *control.header(); }

    CustomTabView control;
    std::vector<std::unique_ptr<CountingPage>> pages;
};

TEST_F(Strip, FourTabsShareTheWidthAndTheBaselineSkipsTheActiveOne)
{
    addPages(4);
    QList<QRect> frames;
    for (TabViewHeaderTab *tab : strip().tabs())
        frames.append(tab->geometry());
    EXPECT_EQ(frames, (QList<QRect>{QRect(0, 5, 200, 24), QRect(200, 5, 200, 24), QRect(400, 5, 200, 24),
                                    QRect(600, 5, 200, 24)}));
    control.openExistingTab(2);
    EXPECT_EQ(strip().baselineSegments(), (QList<QLineF>{QLineF(0, 0, 400, 0), QLineF(600, 0, 800, 0)}));
}

TEST_F(Strip, OneTabLeavesNoVisibleBaseline)
{
    addPages(1);
    const QList<QLineF> segments = strip().baselineSegments();
    ASSERT_EQ(segments.size(), 2);
    EXPECT_EQ(segments[0].length(), 0);
    EXPECT_EQ(segments[1].length(), 0);
}

TEST_F(Strip, FortyTabsAreTwentyPointsWide)
{
    addPages(40);
    EXPECT_DOUBLE_EQ(strip().calculateHeaderTabWidth(), 20);
    EXPECT_EQ(strip().tabs().at(39)->geometry(), QRect(780, 5, 20, 24));
}

TEST_F(Strip, UntitledTabIsNumberedByItsPosition)
{
    addPages(3);
    strip().addPageWithTitle(std::nullopt, std::nullopt, std::nullopt);
    TabViewHeaderTab *tab = strip().tabs().at(3);
    EXPECT_EQ(tab->title(), QStringLiteral("Tab #3"));
    EXPECT_EQ(tab->toolTip(), QStringLiteral("Tab #3"));
    EXPECT_EQ(tab->titleColor(), QColor(Qt::black));
    EXPECT_EQ(strip().activTab(), 3.0);
}

TEST_F(Strip, ClosingTheActiveMiddleTabMovesTheGapToTheRightmost)
{
    addPages(4);
    control.openExistingTab(1);
    control.sendCloseToHeaderTab(1);
    EXPECT_EQ(strip().activTab(), 2.0);
    const qreal w = 800.0 / 3.0;
    const QList<QLineF> segments = strip().baselineSegments();
    EXPECT_DOUBLE_EQ(segments[0].x2(), 2 * w);
    EXPECT_DOUBLE_EQ(segments[1].x1(), 800);
}

TEST_F(Strip, EmptyStripDividesByOne)
{
    EXPECT_DOUBLE_EQ(strip().calculateHeaderTabWidth(), 800);
    EXPECT_FALSE(strip().activTab().has_value());
}

} // namespace
