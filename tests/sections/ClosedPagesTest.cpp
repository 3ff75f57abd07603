#include "ShopWindow.h"

#include <AppDelegate.h>
#include <BaseView.h>
#include <CustomTabView.h>
#include <DocumentEditorView.h>
#include <MainViewController.h>
#include <MainWindow.h>
#include <ModelViewController.h>
#include <SectionRegistry.h>
#include <TabViewBody.h>
#include <TabViewHeader.h>
#include <TabViewHeaderTab.h>

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>

namespace {

using ClosedPages = ShopWindow;

// What may come between a tab's closing and the deletion of its page in the running program:
// the event loop turns (timers, the delayed layouts of lists and tables, posted events) and the
// window is shown. The deletions the close deferred are held back, as they are until the loop
// that posted them gets control again.
void turnTheLoopAndShow(QWidget *window)
{
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();
    window->show();
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();
}

// The controller of the page in the tab at `position`, for a page made per opening.
QPointer<ModelViewController> controllerAt(const MainViewController &main, int position)
{
    const auto &opened = main.openedView();
    if (position < 0 || position >= static_cast<int>(opened.size()))
        return nullptr;
    const auto *controller =
        std::get_if<std::unique_ptr<ModelViewController>>(&opened.at(static_cast<size_t>(position)));
    return controller ? controller->get() : nullptr;
}

// Closes the page in the tab at `position` as the user does: an editor by its own Close button,
// any other page by its tab's close button.
void closeAsTheUserDoes(MainViewController &main, BaseView &page, int position)
{
    if (auto *editor = qobject_cast<DocumentEditorView *>(&page))
        editor->closeButton()->click();
    else
        main.tabView()->header()->tabs().at(position)->closeButton()->click();
}

} // namespace

// A product document's editor opened and closed by its Close button while the window is hidden
// (its lists' layouts still to come): until its page is deleted, its rows table and product
// list lay themselves out when their time comes, so the document and the records they show
// live as long as the page does, and both go once the event that closed it is over.
TEST_F(ClosedPages, AProductEditorClosedByItsButtonFreesNothingItsListsRead)
{
    MainViewController &main = *delegate().mainWindowController();
    for (const DocType kind : {DocType::BuyProduct, DocType::SellProduct, DocType::MoveProduct}) {
        SCOPED_TRACE(kind.name().toStdString());
        window->hide();
        main.showViewForDocType(kind);
        auto *editor = qobject_cast<DocumentEditorView *>(activePage());
        ASSERT_NE(editor, nullptr);
        const QPointer<BaseView> page(editor);
        const QPointer<ModelViewController> controller =
            controllerAt(main, static_cast<int>(editor->index()));
        ASSERT_TRUE(controller);

        editor->closeButton()->click();
        EXPECT_EQ(activePage(), nullptr);
        EXPECT_TRUE(main.openedView().empty());
        turnTheLoopAndShow(window);

        // The records' owner lives as long as the page.
        ASSERT_TRUE(page);
        EXPECT_TRUE(controller);
        EXPECT_FALSE(page->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(page);
        EXPECT_FALSE(controller);
    }
}

// Every page a section opens (the pages that exist once, the journals and reports, a new
// document of every kind), opened with the window hidden and closed as the user closes it, with
// the loop turned and the window shown before the deletions: nothing its views read is freed
// before them, a page made per opening goes with its controller, and a page that exists once
// stays for its next opening.
TEST_F(ClosedPages, EveryPageClosedKeepsWhatItsViewsReadUntilItGoes)
{
    MainViewController &main = *delegate().mainWindowController();
    const SectionRegistry &registry = SectionRegistry::instance();
    int walked = 0;
    for (const DocType kind : registeredKinds()) {
        SCOPED_TRACE(kind.name().toStdString());
        window->hide();
        main.showViewForDocType(kind);
        BaseView *shown = activePage();
        ASSERT_NE(shown, nullptr);
        const auto position = static_cast<int>(shown->index());
        const QPointer<BaseView> page(shown);
        const QPointer<ModelViewController> controller = controllerAt(main, position);
        const bool existsOnce = registry.singlePage(kind) != nullptr;
        EXPECT_EQ(!controller, existsOnce);

        closeAsTheUserDoes(main, *shown, position);
        EXPECT_EQ(activePage(), nullptr);
        turnTheLoopAndShow(window);
        EXPECT_TRUE(page.isNull() || controller || existsOnce);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(page.isNull(), !existsOnce);
        EXPECT_FALSE(controller);
        ++walked;
    }
    // Catalogs, reports, journals and the editors of every document kind.
    EXPECT_GE(walked, 40);
}
