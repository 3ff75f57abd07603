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
#include <QTest>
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

// The header as it was drawn with a stroked 1-point line, for the pixels of the rule.
QImage strokedHeader(const QSize &size, qreal scale, const QRect &area)
{
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setClipRect(area);
    painter.fillRect(area, PlatformColors::controlHighlight());
    painter.setPen(PlatformColors::scrollBar());
    const int bottom = size.height() - 1;
    painter.drawLine(QPoint(area.x(), bottom), QPoint(area.x() + area.width(), bottom));
    return image;
}

TEST(Panels, HeaderRuleHasTheStrokedLinesPixelsAtEveryScale)
{
    HeaderPanel header;
    const QSize size(60, 12);
    header.resize(size);
    for (const qreal scale : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        for (const QRect &area : {QRect(QPoint(), size), QRect(7, 2, 23, 10), QRect(0, 11, 60, 1)}) {
            QImage rendered(size * scale, QImage::Format_ARGB32_Premultiplied);
            rendered.setDevicePixelRatio(scale);
            rendered.fill(Qt::black);
            header.render(&rendered, area.topLeft(), QRegion(area), QWidget::RenderFlags());
            EXPECT_TRUE(rendered == strokedHeader(size, scale, area))
                << "scale " << scale << ", area at " << area.x() << "," << area.y();
        }
    }
}

// Groups of members, every third member a group of its own.
void fillOutline(QStandardItemModel &model, int groups)
{
    for (int g = 0; g < groups; ++g) {
        auto *group = new QStandardItem(QStringLiteral("Group %1").arg(g));
        for (int m = 0; m < 6; ++m) {
            auto *member = new QStandardItem(QStringLiteral("Member %1").arg(m));
            if (m % 3 == 0)
                member->appendRow(new QStandardItem(QStringLiteral("Inner")));
            group->appendRow(member);
        }
        model.appendRow(group);
    }
}

class OutlineBatches : public testing::Test
{
protected:
    OutlineBatches()
    {
        fillOutline(m_model, 40);
        m_outline.setModel(&m_model);
        OutlineNotifier::watch(&m_outline);
        m_outline.resize(200, 300);
        m_outline.show();
    }

    HeaderPanel m_header;
    QStandardItemModel m_model;
    QTreeView m_outline;
};

TEST_F(OutlineBatches, ExpandAllAndCollapseAllByCodeRedrawTheHeaderOnce)
{
    OutlineNotifier::expandAll(m_outline);
    EXPECT_EQ(m_header.redrawCount(), 1);
    EXPECT_TRUE(m_outline.isExpanded(m_model.index(0, 0, m_model.index(39, 0))));
    OutlineNotifier::collapseAll(m_outline);
    EXPECT_EQ(m_header.redrawCount(), 2);
    EXPECT_FALSE(m_outline.isExpanded(m_model.index(0, 0)));
    // Nothing to collapse: no change, no redraw.
    OutlineNotifier::collapseAll(m_outline);
    EXPECT_EQ(m_header.redrawCount(), 2);
}

TEST_F(OutlineBatches, EachExpansionOrCollapseByTheUserRedrawsTheHeader)
{
    OutlineNotifier::expandAll(m_outline);
    const int before = m_header.redrawCount();
    m_outline.setCurrentIndex(m_model.index(1, 0));
    QTest::keyClick(&m_outline, Qt::Key_Left);
    EXPECT_EQ(m_header.redrawCount(), before + 1);
    QTest::keyClick(&m_outline, Qt::Key_Right);
    EXPECT_EQ(m_header.redrawCount(), before + 2);
    EXPECT_TRUE(m_outline.isExpanded(m_model.index(1, 0)));
}

TEST_F(OutlineBatches, NestedBatchesTellOnceAtTheOutermostEnd)
{
    {
        OutlineNotifier::Batch outer;
        {
            OutlineNotifier::Batch inner;
            m_outline.expand(m_model.index(0, 0));
        }
        EXPECT_EQ(m_header.redrawCount(), 0);
        OutlineNotifier::expandAll(m_outline);
        m_outline.collapse(m_model.index(2, 0));
        EXPECT_EQ(m_header.redrawCount(), 0);
    }
    EXPECT_EQ(m_header.redrawCount(), 1);
    // A batch in which nothing changed tells nothing; the next change is told at once again.
    {
        OutlineNotifier::Batch idle;
    }
    EXPECT_EQ(m_header.redrawCount(), 1);
    m_outline.expand(m_model.index(2, 0));
    EXPECT_EQ(m_header.redrawCount(), 2);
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
