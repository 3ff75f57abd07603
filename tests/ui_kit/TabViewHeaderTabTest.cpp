#include "TabViewHeaderTab.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

TEST(TabViewHeaderTab, IsAlways24High)
{
    TabViewHeaderTab tab(QRectF(10, 3, 120, 50));
    EXPECT_EQ(tab.geometry(), QRect(10, 3, 120, 24));
    EXPECT_EQ(tab.title(), QStringLiteral("New tab header"));
}

TEST(TabViewHeaderTab, PlacesTitleAndCloseButton)
{
    // Title (6, 4, w - 22, 14) and button (w - 14, 8, 8, 8), bottom-up in a 24-high tab.
    TabViewHeaderTab tab(QRectF(0, 0, 200, 24));
    EXPECT_EQ(tab.titleField()->geometry(), QRect(6, 6, 178, 14));
    EXPECT_EQ(tab.closeButton()->geometry(), QRect(186, 8, 8, 8));
    tab.changeBound(300, 600);
    EXPECT_EQ(tab.geometry(), QRect(600, 0, 300, 24));
    EXPECT_EQ(tab.titleField()->geometry(), QRect(6, 6, 278, 14));
    EXPECT_EQ(tab.closeButton()->geometry(), QRect(286, 8, 8, 8));
}

TEST(TabViewHeaderTab, LongTitleEndsInAnEllipsisOnOneLine)
{
    TabViewHeaderTab tab(QRectF(0, 0, 80, 24));
    tab.setTitle(QStringLiteral("Statement of the counterparty Northwind Trading for the whole year"));
    tab.updateTitle();
    EXPECT_TRUE(tab.titleField()->text().endsWith(QChar(0x2026)));
    EXPECT_FALSE(tab.titleField()->text().contains(QLatin1Char('\n')));
}

TEST(TabViewHeaderTab, TitleShowsOnlyAfterUpdateTitle)
{
    TabViewHeaderTab tab(QRectF(0, 0, 200, 24));
    tab.setTitle(QStringLiteral("Stock"));
    tab.setTitleColor(Qt::red);
    EXPECT_EQ(tab.titleField()->text(), QStringLiteral("New tab header"));
    tab.updateTitle();
    EXPECT_EQ(tab.titleField()->text(), QStringLiteral("Stock"));
    EXPECT_EQ(tab.titleField()->palette().color(QPalette::WindowText), QColor(Qt::red));
}

TEST(TabViewHeaderTab, OutlineHasCurvedTopCorners)
{
    const QPainterPath path = TabViewHeaderTab::outline(100, 24, false);
    ASSERT_EQ(path.elementCount(), 10);
    auto at = [&](int i) { return QPointF(path.elementAt(i).x, path.elementAt(i).y); };
    EXPECT_EQ(at(0), QPointF(0, 0));
    EXPECT_EQ(at(1), QPointF(0, 15));
    EXPECT_EQ(at(2), QPointF(0, 17)); // control points of the left corner
    EXPECT_EQ(at(3), QPointF(2, 24));
    EXPECT_EQ(at(4), QPointF(9, 24));
    EXPECT_EQ(at(5), QPointF(91, 24));
    EXPECT_EQ(at(6), QPointF(98, 24)); // control points of the right corner
    EXPECT_EQ(at(7), QPointF(100, 17));
    EXPECT_EQ(at(8), QPointF(100, 15));
    EXPECT_EQ(at(9), QPointF(100, 0));
    EXPECT_EQ(TabViewHeaderTab::outline(100, 24, true).elementCount(), 11);
}

} // namespace
