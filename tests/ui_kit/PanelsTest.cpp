#include "AttentionBackgroundView.h"
#include "BackgroundView.h"
#include "FPanel.h"
#include "HeaderPanel.h"
#include "OutlineNotifier.h"
#include "PlatformColors.h"
#include "StyledHeaderCell.h"

#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeView>

#include <gtest/gtest.h>

#include <cstdlib>

#include <memory>

namespace {

// Colours as painted on 8-bit pixels: a step or two of rounding apart.
testing::AssertionResult sameColour(const QColor &painted, const QColor &expected)
{
    const QColor a = painted.toRgb();
    const QColor b = expected.toRgb();
    const bool close = std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
                       std::abs(a.blue() - b.blue()) <= 2;
    if (close)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << a.name().toStdString() << " is not " << b.name().toStdString();
}

QColor centreOf(QWidget &widget)
{
    widget.resize(40, 20);
    return widget.grab().toImage().pixelColor(20, 10);
}

TEST(BackgroundViews, LightningChoosesTheFill)
{
    BackgroundView plain;
    EXPECT_FALSE(plain.lightning());
    EXPECT_TRUE(sameColour(centreOf(plain), PlatformColors::windowBackground()));
    plain.setLightning(true);
    EXPECT_TRUE(sameColour(centreOf(plain), QColor::fromRgbF(0.8f, 0.8f, 0.8f)));

    AttentionBackgroundView attention;
    EXPECT_TRUE(attention.lightning());
    EXPECT_EQ(attention.fillColor(), QColor::fromRgbF(1.0f, 0.0f, 0.0f, 0.6f));
    attention.setLightning(false);
    EXPECT_EQ(attention.fillColor(), PlatformColors::windowBackground());
}

TEST(Panels, FooterRuleOnTopHeaderRuleAtTheBottom)
{
    FPanel footer;
    footer.resize(40, 20);
    const QImage footerLook = footer.grab().toImage();
    EXPECT_TRUE(sameColour(footerLook.pixelColor(20, 0), PlatformColors::scrollBar().toRgb()));
    EXPECT_TRUE(sameColour(footerLook.pixelColor(20, 10), PlatformColors::controlHighlight().toRgb()));

    HeaderPanel header;
    header.resize(40, 20);
    const QImage headerLook = header.grab().toImage();
    EXPECT_TRUE(sameColour(headerLook.pixelColor(20, 19), PlatformColors::scrollBar().toRgb()));
    EXPECT_TRUE(sameColour(headerLook.pixelColor(20, 0), PlatformColors::controlHighlight().toRgb()));
}

TEST(Panels, HeaderRedrawsWhenAnyOutlineExpandsOrCollapses)
{
    HeaderPanel header;
    QStandardItemModel model;
    auto *group = new QStandardItem(QStringLiteral("Group"));
    group->appendRow(new QStandardItem(QStringLiteral("Member")));
    model.appendRow(group);
    QTreeView outline;
    outline.setModel(&model);
    OutlineNotifier::watch(&outline);
    outline.expand(model.index(0, 0));
    outline.collapse(model.index(0, 0));
    EXPECT_EQ(header.redrawCount(), 2);
}

TEST(StyledHeaderCell, PressedCellIsTenPercentDarker)
{
    auto draw = [](bool highlighted) {
        QImage image(60, 20, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        StyledHeaderCell::drawCell(painter, QRect(0, 0, 60, 20), QString(), Qt::AlignCenter, QFont(),
                                   highlighted);
        return image;
    };
    const QImage plain = draw(false);
    const QImage pressed = draw(true);
    EXPECT_TRUE(sameColour(plain.pixelColor(20, 0), QColor(Qt::white)));
    EXPECT_NEAR(pressed.pixelColor(20, 0).redF(), 0.9, 0.01);
    // The bottom line and the right-hand rule stay the same.
    EXPECT_TRUE(sameColour(plain.pixelColor(20, 19), pressed.pixelColor(20, 19)));
    EXPECT_TRUE(sameColour(plain.pixelColor(20, 19), QColor::fromRgbF(0.8f, 0.8f, 0.8f).toRgb()));
    EXPECT_TRUE(sameColour(plain.pixelColor(59, 5), PlatformColors::lightGray().toRgb()));
    EXPECT_TRUE(sameColour(plain.pixelColor(59, 5), pressed.pixelColor(59, 5)));
}

TEST(StyledHeaderCell, InstallsOnATableWithCentredTitles)
{
    QTableView table;
    StyledHeaderCell *header = StyledHeaderCell::installOn(&table);
    EXPECT_EQ(table.horizontalHeader(), header);
    EXPECT_EQ(header->defaultAlignment(), Qt::AlignCenter);
}

} // namespace
