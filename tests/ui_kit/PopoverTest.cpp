#include "Popover.h"
#include "ScriptedAlertPresenter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class Popovers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(400, 300);
        anchor = new QPushButton(QStringLiteral("Pick"), &window);
        anchor->setGeometry(20, 40, 80, 24);
        window.show();
    }

    QWidget window;
    QPushButton *anchor = nullptr;
};

TEST_F(Popovers, IsAFramelessToolWindowUnderItsAnchor)
{
    Popover popover;
    popover.setContent(new QWidget);
    popover.showUnder(anchor);
    EXPECT_TRUE(popover.isVisible());
    EXPECT_TRUE(popover.windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(popover.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(popover.pos(), anchor->mapToGlobal(QPoint(0, anchor->height())));
    popover.reject();
}

TEST_F(Popovers, ClosesOnlyThroughOkCancelOrEscape)
{
    Popover popover;
    int accepted = 0;
    int rejected = 0;
    QObject::connect(&popover, &Popover::accepted, [&] { ++accepted; });
    QObject::connect(&popover, &Popover::rejected, [&] { ++rejected; });
    popover.showUnder(anchor);
    EXPECT_FALSE(popover.close());
    EXPECT_TRUE(popover.isVisible());

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&popover, &escape);
    EXPECT_FALSE(popover.isVisible());
    EXPECT_EQ(rejected, 1);

    popover.showUnder(anchor);
    popover.accept();
    EXPECT_FALSE(popover.isVisible());
    EXPECT_EQ(accepted, 1);
}

TEST_F(Popovers, NestsAndSurvivesASheet)
{
    Popover outer;
    auto *inner = new Popover(&outer);
    auto *innerAnchor = new QPushButton(QStringLiteral("More"));
    outer.setContent(innerAnchor);
    outer.showUnder(anchor);
    inner->showUnder(innerAnchor);
    EXPECT_TRUE(outer.isVisible());
    EXPECT_TRUE(inner->isVisible());

    ScriptedAlertPresenter alerts;
    AlertPresenter::current().beginSheet(AlertRequest{}, inner, nullptr);
    EXPECT_TRUE(inner->isVisible());
    inner->accept();
    EXPECT_TRUE(outer.isVisible());
    outer.reject();
}

} // namespace
