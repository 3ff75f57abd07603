#pragma once

#include <DocType.h>

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

class BaseView;
class DocumentModel;
class ModelViewController;
class QObject;

// The one place where the pages of the sections plug into the main window, keyed by DocType.
// A section whose kind has no registration shows "Sorry this menu item not released yet!"
// in the status line, exactly as a section head does. Each page layer registers its pages in
// one function, `register<Layer>Sections(SectionRegistry &)`, which the executable's section
// list (app/SectionList.cpp) calls at start-up; the shell never names page classes.
class SectionRegistry
{
public:
    // A page that exists once for the life of the main window (catalogs, balance, payment
    // calendar, dynamics, fixed-asset list): made and loaded when it is first needed (or with
    // the main window, see `Loading`), shown again when picked.
    struct SinglePage
    {
        // Made without a parent: the tab control adopts it while it is shown, the main view
        // controller deletes it with the window.
        BaseView *view = nullptr;
        QObject *controller = nullptr; // a child of controllerParent
        // The controller's load (prepareContragents, prepareBalance, ...); empty when the page
        // computes only on demand.
        std::function<void()> prepare;
    };

    // When the main window makes and loads the pages that exist once: each the first time it
    // is shown or its controller is asked for, and again on its next need after another project
    // was opened (the default, so the window shows at once), or all with the window, loaded in
    // the fixed start-up order before it shows.
    enum class Loading { AtStartUp, WhenFirstNeeded };
    using SinglePageFactory = std::function<SinglePage(QObject *controllerParent)>;

    // A journal or report made per opening; `kindText` ("Money", "Product", "All" for journals,
    // "employee"/"account" for statements) is set on the controller by the factory before its
    // page is loaded.
    using PageFactory = std::function<std::unique_ptr<ModelViewController>(const QString &kindText)>;
    struct Page
    {
        PageFactory make;
        // What `make` is handed when the page opens from its section.
        QString kindText;

        // The page as its section opens it.
        std::unique_ptr<ModelViewController> made() const;
    };

    // A document editor made per opening; the factory hands the document to the new controller
    // (its `setDocument`).
    using EditorFactory = std::function<std::unique_ptr<ModelViewController>(std::unique_ptr<DocumentModel>)>;

    // The registry the main window reads; the section list fills it before the window is made.
    static SectionRegistry &instance();

    void registerSinglePage(DocType kind, SinglePageFactory factory);
    void registerPage(DocType kind, PageFactory factory, const QString &kindText = {});
    void registerEditor(DocType kind, EditorFactory factory);
    // Forgets every registration of the kind (tests).
    void unregister(DocType kind);
    void setSinglePageLoading(Loading loading) { m_singlePageLoading = loading; }
    Loading singlePageLoading() const { return m_singlePageLoading; }

    const SinglePageFactory *singlePage(DocType kind) const;
    const Page *page(DocType kind) const;
    const EditorFactory *editor(DocType kind) const;

private:
    QHash<DocType, SinglePageFactory> m_singlePages;
    QHash<DocType, Page> m_pages;
    QHash<DocType, EditorFactory> m_editors;
    Loading m_singlePageLoading = Loading::WhenFirstNeeded;
};
