#include "FakeSections.h"
#include "ShellFixture.h"

#include <ApplicationMenu.h>
#include <Connector.h>
#include <CustomTabView.h>
#include <MainMenuController.h>
#include <MainMenuModel.h>
#include <MainViewController.h>
#include <MainWindow.h>
#include <ProductDocument.h>
#include <SectionRegistry.h>
#include <ShellActions.h>
#include <TabViewBody.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTreeView>

namespace {

// The main window over a seeded project, a page registered for every section.
class OutlineFollowsPage : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        registerFakeSections(m_log);
        listProject(QStringLiteral("Shop"), makeProject(QStringLiteral("shop.pdb"), 2), true);
        AppDelegate &started = startApplication();
        window = started.window();
        controller = started.mainWindowController();
        outline = started.mainMenuController();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    void TearDown() override
    {
        ShellFixture::TearDown();
        unregisterFakeSections();
    }

    // The kinds of the outline's selected rows.
    QList<DocType> marked() const
    {
        QList<DocType> kinds;
        for (const QModelIndex &row : outline->outlineView()->selectionModel()->selectedRows())
            kinds.append(outline->model()->itemAt(row)->type());
        return kinds;
    }
    QModelIndex rowOf(DocType kind) const
    {
        for (const auto &head : outline->sourceListItems()) {
            for (const auto &child : head->children()) {
                if (child->type() == kind)
                    return outline->model()->indexOf(child.get());
            }
        }
        return {};
    }
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key, modifiers);
    }

    FakeSectionLog m_log;
    MainWindow *window = nullptr;
    MainViewController *controller = nullptr;
    MainMenuController *outline = nullptr;
};

} // namespace

// However a page comes to the front, its section is the one row marked in the outline: opened
// from the outline, from the Sections menu (a catalog and the dynamics, whose heads differ), from
// a report's double click on a document, or brought back when the tab in front closes.
TEST_F(OutlineFollowsPage, TheOutlineMarksTheSectionOfThePageInFront)
{
    QTreeView *view = outline->outlineView();
    view->setFocus();
    view->setCurrentIndex(rowOf(DocType::SellProduct));
    press(Qt::Key_Return);
    ASSERT_EQ(controller->tabView()->body()->pages().size(), 1);
    EXPECT_EQ(marked(), QList<DocType>{DocType::SellProduct});

    ApplicationMenu *menu = window->applicationMenu();
    menu->sectionAction(DocType::Currency)->trigger();
    EXPECT_EQ(marked(), QList<DocType>{DocType::Currency});
    menu->sectionAction(DocType::Dynamics)->trigger();
    EXPECT_EQ(marked(), QList<DocType>{DocType::Dynamics});

    // A stored purchase, opened as a report's double click opens it.
    ProductDocument stored;
    stored.setDocTypeAndTypeID(DocType::BuyProduct);
    ASSERT_EQ(Connector::sharedInstance().insert(stored), 1);
    ShellActions::current().openDocWithID(stored.id(), DocType::Family::Product);
    EXPECT_EQ(marked(), QList<DocType>{DocType::BuyProduct});

    // Ctrl+W closes the purchase: the dynamics page is in front again, then the currencies.
    press(Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(marked(), QList<DocType>{DocType::Dynamics});
    press(Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(marked(), QList<DocType>{DocType::Currency});
    // A tab picked in the strip.
    controller->tabView()->openExistingTab(0);
    EXPECT_EQ(marked(), QList<DocType>{DocType::SellProduct});
    // With no page left, no section is marked.
    press(Qt::Key_W, Qt::ControlModifier);
    press(Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(controller->tabView()->body()->pages().size(), 0);
    EXPECT_EQ(marked(), QList<DocType>{});
}
