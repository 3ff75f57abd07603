#include "ShellFixture.h"

#include <AppDelegate.h>
#include <BaseView.h>
#include <CustomTabView.h>
#include <MainViewController.h>
#include <MainWindow.h>
#include <TabViewBody.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

// A page with a field, that counts its prints and answers its close question as told.
class KeyedPage : public BaseView
{
public:
    KeyedPage() { field->setObjectName(QStringLiteral("field")); }
    bool hasUnsavedEdits() override { return unsaved; }
    bool confirmClose() override
    {
        ++asked;
        return !unsaved || mayClose;
    }
    void print(QObject *) override { ++prints; }

    QLineEdit *field = new QLineEdit(this);
    bool unsaved = false;
    bool mayClose = false;
    int asked = 0;
    int prints = 0;
};

class TabKeys : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        listProject(QStringLiteral("Shop"), makeProject(QStringLiteral("shop.pdb"), 3), true);
        AppDelegate &started = startApplication();
        window = started.window();
        tabs = started.mainWindowController()->tabView();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    void TearDown() override
    {
        // The pages are the test's: out of the window before it goes.
        delegate().mainWindowController()->clearWindow();
        ShellFixture::TearDown();
    }
    KeyedPage *open(const QString &title)
    {
        pages.push_back(std::make_unique<KeyedPage>());
        delegate().mainWindowController()->addBaseView(pages.back().get());
        pages.back()->setName(title);
        return pages.back().get();
    }
    static void pressOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key, modifiers);
    }

    MainWindow *window = nullptr;
    CustomTabView *tabs = nullptr;
    std::vector<std::unique_ptr<KeyedPage>> pages;
};

} // namespace

// Right after a tab opens the keys are in it: Ctrl+P prints that page, with no click first.
TEST_F(TabKeys, CtrlPPrintsTheTabJustOpened)
{
    KeyedPage *first = open(QStringLiteral("First"));
    EXPECT_EQ(QApplication::focusWidget(), first->field);
    pressOnFocus(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(first->prints, 1);
    KeyedPage *second = open(QStringLiteral("Second"));
    EXPECT_EQ(QApplication::focusWidget(), second->field);
    pressOnFocus(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(second->prints, 1);
    EXPECT_EQ(first->prints, 1);
}

// Ctrl+W and Ctrl+F4 close the tab in front as its close button does: unsaved edits are asked
// about, and a page that stays open keeps its tab.
TEST_F(TabKeys, CtrlWAndCtrlF4CloseTheTabInFrontAskingFirst)
{
    for (const Qt::Key key : {Qt::Key_W, Qt::Key_F4}) {
        KeyedPage *kept = open(QStringLiteral("Kept"));
        KeyedPage *draft = open(QStringLiteral("Draft"));
        draft->unsaved = true;
        pressOnFocus(key, Qt::ControlModifier);
        EXPECT_EQ(draft->asked, 1) << key;
        EXPECT_EQ(draft->index(), 1) << key;
        draft->mayClose = true;
        pressOnFocus(key, Qt::ControlModifier);
        EXPECT_EQ(draft->index(), -1) << key;
        EXPECT_EQ(QApplication::focusWidget(), kept->field) << key;
        pressOnFocus(key, Qt::ControlModifier);
        EXPECT_EQ(kept->index(), -1) << key;
        EXPECT_EQ(tabs->body()->pages().size(), 0) << key;
    }
}
