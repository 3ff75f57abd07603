#include "Popover.h"
#include "ScriptedAlertPresenter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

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

namespace {

QWidget *contentOfHeight(int height)
{
    auto *content = new QWidget;
    content->setMinimumSize(300, height);
    auto *ok = new QPushButton(QStringLiteral("OK"), content);
    ok->setDefault(true);
    return content;
}

} // namespace

TEST_F(Popovers, LiesInsideTheScreenFromAnAnchorAtAnyEdge)
{
    const QRect screen = window.screen()->availableGeometry();
    // Anchors at the four corners: below when it fits, else above, and shifted along the edge.
    const QPoint corners[] = {screen.topLeft(), screen.topRight() - QPoint(80, 0),
                              screen.bottomLeft() - QPoint(0, 24), screen.bottomRight() - QPoint(80, 24)};
    for (const QPoint corner : corners) {
        QWidget edge(nullptr, Qt::Tool | Qt::FramelessWindowHint);
        edge.setGeometry(QRect(corner, QSize(80, 24)));
        edge.show();
        Popover popover;
        popover.setContent(contentOfHeight(200));
        popover.showUnder(&edge);
        EXPECT_TRUE(screen.contains(popover.geometry())) << corner.x() << "," << corner.y();
        const bool below = popover.geometry().top() == edge.geometry().bottom() + 1;
        const bool above = popover.geometry().bottom() + 1 == edge.geometry().top();
        EXPECT_TRUE(below || above);
        popover.reject();
    }
    // Taller than the screen, it takes the screen's height and scrolls, its button kept reachable.
    Popover tall;
    tall.setContent(contentOfHeight(screen.height() * 2));
    tall.showUnder(anchor);
    EXPECT_TRUE(screen.contains(tall.geometry()));
    EXPECT_LE(tall.height(), screen.height());
    tall.reject();
}

TEST_F(Popovers, ReturnPressesTheDefaultButton)
{
    Popover popover;
    QWidget *content = contentOfHeight(40);
    auto *field = new QLineEdit(content);
    popover.setContent(content);
    int pressed = 0;
    QObject::connect(content->findChild<QPushButton *>(), &QPushButton::clicked, [&] { ++pressed; });
    popover.showUnder(anchor);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(pressed, 1);
    content->findChild<QPushButton *>()->setEnabled(false);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(pressed, 1);
    popover.reject();
}

// Space after opening goes into the popover, never to the button that opened it; a showing
// starts at the first field even when a button of the content was pressed the time before.
TEST_F(Popovers, TakesTheKeyboardWhenShown)
{
    int anchorPresses = 0;
    QObject::connect(anchor, &QPushButton::clicked, [&] { ++anchorPresses; });
    Popover popover;
    auto *content = new QWidget;
    auto *field = new QLineEdit(content);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), content);
    cancel->move(0, 30);
    QObject::connect(cancel, &QPushButton::clicked, &popover, &Popover::reject);
    popover.setContent(content);
    for (int showing = 0; showing < 2; ++showing) {
        anchor->setFocus();
        popover.showUnder(anchor);
        QApplication::setActiveWindow(&popover);
        EXPECT_EQ(QApplication::focusWidget(), field) << showing;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_EQ(anchorPresses, 0);
        EXPECT_TRUE(popover.isVisible());
        cancel->setFocus();
        QTest::keyClick(cancel, Qt::Key_Space);
        EXPECT_FALSE(popover.isVisible());
    }
    EXPECT_EQ(field->text(), QStringLiteral("  "));
}

// Content that asks for more room once shown (a longer text, a row shown) is never cut: the
// popover grows to it, still under its anchor.
TEST_F(Popovers, GrowsWithItsContentWhileShown)
{
    Popover popover;
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    auto *caption = new QLabel(QStringLiteral("Name"));
    auto *field = new QLineEdit;
    field->hide();
    layout->addWidget(caption);
    layout->addWidget(field);
    popover.setContent(content);
    popover.showUnder(anchor);
    const QSize before = popover.size();
    caption->setText(QStringLiteral("Field 'Name' is required! Field 'Name' is required!"));
    field->show();
    QApplication::processEvents();
    const QSize needed = content->minimumSizeHint();
    EXPECT_GE(popover.width(), needed.width() + 16);
    EXPECT_GE(popover.height(), needed.height() + 16);
    EXPECT_GT(popover.width(), before.width());
    EXPECT_EQ(popover.pos(), anchor->mapToGlobal(QPoint(0, anchor->height())));
    popover.reject();
}
