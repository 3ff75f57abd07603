#include "ShellFixture.h"

#include <AppDelegate.h>
#include <BaseView.h>
#include <Connector.h>
#include <CustomTabView.h>
#include <MainViewController.h>
#include <MainWindow.h>

#include <QAction>
#include <QMenuBar>

namespace {

// A page holding edits not stored whose close question the test answers.
class UnsavedPage : public BaseView
{
public:
    bool hasUnsavedEdits() override { return true; }
    bool confirmClose() override
    {
        ++asked;
        return answer;
    }
    int asked = 0;
    bool answer = false;
};

QAction *quitAction(MainWindow &window)
{
    for (QAction *action : window.menuBar()->findChildren<QAction *>()) {
        if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_Q))
            return action;
    }
    return nullptr;
}

} // namespace

using QuitWithUnsavedEdits = ShellFixture;

// Ctrl+Q and the window's close button ask every page first; a page kept open (Cancel) keeps
// the program, the window and the project as they are.
TEST_F(QuitWithUnsavedEdits, AnsweredCancelKeepsTheWindowAndTheProject)
{
    listProject(QStringLiteral("Shop"), makeProject(QStringLiteral("shop.pdb"), 3), true);
    AppDelegate &delegate = startApplication();
    auto *page = new UnsavedPage;
    delegate.mainWindowController()->tabView()->addPageWithView(page, QStringLiteral("Draft"), {});
    QAction *quit = quitAction(*delegate.window());
    ASSERT_NE(quit, nullptr);

    quit->trigger();
    EXPECT_EQ(page->asked, 1);
    delegate.window()->closeWindow();
    EXPECT_EQ(page->asked, 2);
    EXPECT_TRUE(delegate.window()->isVisible());
    EXPECT_NE(Connector::sharedInstance().db(), nullptr);

    page->answer = true;
    delegate.window()->closeWindow();
    EXPECT_EQ(page->asked, 3);
    EXPECT_FALSE(delegate.window()->isVisible());
    delete page;
}
