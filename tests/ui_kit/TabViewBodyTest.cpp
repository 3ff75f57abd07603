#include "TabViewBody.h"
#include "TestPages.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class PageArea : public ::testing::Test
{
protected:
    void SetUp() override
    {
        body.resize(800, 568);
        body.show();
        for (int i = 0; i < 3; ++i) {
            pages.push_back(std::make_unique<CountingPage>());
            body.addPage(pages.back().get());
        }
    }

    TabViewBody body;
    std::vector<std::unique_ptr<CountingPage>> pages;
};

TEST_F(PageArea, ShowsOnlyTheLastAddedPage)
{
    EXPECT_FALSE(pages[0]->isVisible());
    EXPECT_FALSE(pages[1]->isVisible());
    EXPECT_TRUE(pages[2]->isVisible());
    EXPECT_EQ(pages[0]->index(), 0);
    EXPECT_EQ(pages[1]->index(), 1);
    EXPECT_EQ(pages[2]->index(), 2);
    EXPECT_EQ(body.activTab(), 2);
}

TEST_F(PageArea, ClosingTheActiveMiddlePageShowsTheLast)
{
    body.changeActivPage(1);
    body.closeTabAtPosition(1);
    EXPECT_EQ(body.activTab(), 1);
    EXPECT_TRUE(pages[2]->isVisible());
    EXPECT_EQ(pages[1]->index(), -1);
    EXPECT_EQ(pages[1]->parentWidget(), nullptr);
}

TEST_F(PageArea, RemoveAllUnplacesEveryPage)
{
    body.removeAll();
    EXPECT_TRUE(body.pages().isEmpty());
    EXPECT_EQ(body.activTab(), 0);
    for (const auto &page : pages)
        EXPECT_EQ(page->index(), -1);
}

} // namespace
