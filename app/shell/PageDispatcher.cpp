#include "PageDispatcher.h"

#include "DocumentFamilyProbe.h"
#include "SinglePages.h"

#include <BaseView.h>
#include <Connector.h>
#include <ContragentStatement.h>
#include <CustomTabView.h>
#include <DocumentEditorController.h>
#include <DocumentFamilies.h>
#include <DocumentModel.h>
#include <ModelViewController.h>
#include <ShellActions.h>

#include <utility>

PageDispatcher::PageDispatcher(StatusLine statusLine, QObject *parent)
    : QObject(parent), m_statusLine(std::move(statusLine)), m_singleControllers(new QObject(this)),
      m_singlePages(std::make_unique<SinglePages>(m_singleControllers))
{}

namespace {
// Ends each controller among the entries as `end` says.
void endControllers(std::vector<PageDispatcher::OpenedEntry> entries,
                    void (*end)(std::unique_ptr<ModelViewController>))
{
    for (PageDispatcher::OpenedEntry &entry : entries) {
        if (auto *controller = std::get_if<std::unique_ptr<ModelViewController>>(&entry))
            end(std::move(*controller));
    }
}
} // namespace

PageDispatcher::~PageDispatcher()
{
    endControllers(std::exchange(m_openedView, {}), &ModelViewController::endAfterPageNow);
}

void PageDispatcher::setOutlets(CustomTabView *tabView)
{
    m_tabView = tabView;
}

BaseView *PageDispatcher::singleView(DocType kind)
{
    const SectionRegistry::SinglePage *page = m_singlePages->ready(kind);
    return page ? page->view : nullptr;
}

QObject *PageDispatcher::singleController(DocType kind)
{
    const SectionRegistry::SinglePage *page = m_singlePages->ready(kind);
    return page ? page->controller : nullptr;
}

void PageDispatcher::showViewForDocType(DocType kind)
{
    const SectionRegistry &registry = SectionRegistry::instance();
    if (registry.singlePage(kind))
        showSinglePage(kind);
    else if (const SectionRegistry::Page *page = registry.page(kind))
        openPage(page->made());
    else if (registry.editor(kind))
        addNewDocument(kind);
    else
        showStatusNotReleased();
}

void PageDispatcher::addPageOfKind(DocType kind, const QString &kindText)
{
    if (const SectionRegistry::Page *page = SectionRegistry::instance().page(kind))
        openPage(page->make(kindText));
    else
        showStatusNotReleased();
}

void PageDispatcher::showSinglePage(DocType kind)
{
    if (BaseView *view = singleView(kind))
        addBaseView(view);
    else
        showStatusNotReleased();
}

void PageDispatcher::showStatusNotReleased()
{
    m_statusLine(QString::fromLatin1(notReleasedText));
}

void PageDispatcher::addBaseView(BaseView *view)
{
    if (view->index() == -1) {
        m_tabView->addPageWithView(view, view->name(), view->tip());
        m_openedView.emplace_back(view);
    } else {
        m_tabView->openExistingTab(static_cast<int>(view->index()));
    }
}

void PageDispatcher::removedPageAtIndex(int position)
{
    if (position < 0 || position >= static_cast<int>(m_openedView.size()))
        return;
    OpenedEntry entry = std::move(m_openedView[static_cast<size_t>(position)]);
    m_openedView.erase(m_openedView.begin() + position);
    if (auto *controller = std::get_if<std::unique_ptr<ModelViewController>>(&entry)) {
        (*controller)->clearSelf();
        ModelViewController::endAfterPage(std::move(*controller));
    } else {
        m_singlePages->hideUnshown();
    }
}

void PageDispatcher::clearWindow()
{
    m_tabView->removeAll();
    endControllers(std::exchange(m_openedView, {}), &ModelViewController::endAfterPage);
    m_singlePages->hideUnshown();
}

void PageDispatcher::prepareAllData()
{
    m_singlePages->projectOpened();
}

bool PageDispatcher::openPage(std::unique_ptr<ModelViewController> controller)
{
    if (!controller || !controller->loadNib())
        return false;
    controller->instantiateMainView();
    controller->prepareData();
    if (!controller->mainView())
        return false;
    addTab(std::move(controller));
    return true;
}

void PageDispatcher::addTab(std::unique_ptr<ModelViewController> controller)
{
    BaseView *view = controller->mainView();
    m_tabView->addPageWithView(view, view->name(), view->tip());
    m_openedView.emplace_back(std::move(controller));
}

void PageDispatcher::addContragentReportWithContragent(QObject *contragent, const QDateTime &start,
                                                       const QDateTime &finish)
{
    const SectionRegistry::Page *page = SectionRegistry::instance().page(DocType::ContragentReport);
    if (!page)
        return;
    std::unique_ptr<ModelViewController> controller = page->made();
    auto *statement = dynamic_cast<ContragentStatement *>(controller.get());
    if (!controller || !statement || !controller->loadNib())
        return;
    controller->instantiateMainView();
    controller->prepareData();
    statement->setPeriodAndContragent(contragent, start, finish);
    if (controller->mainView())
        addTab(std::move(controller));
    // Also without a tab; such a statement ends with this call.
    statement->showContragentAndUpdate(contragent, parent());
}

void PageDispatcher::addNewDocument(DocType kind)
{
    const SectionRegistry::EditorFactory *factory = SectionRegistry::instance().editor(kind);
    if (!factory) {
        showStatusNotReleased();
        return;
    }
    std::unique_ptr<DocumentModel> document = DocumentFamilies::newDocument(kind);
    if (!document)
        return;
    std::unique_ptr<ModelViewController> editor = (*factory)(std::move(document));
    // A new document the user does not date is dated when it is stored, not when its tab opened.
    if (auto *documentEditor = dynamic_cast<DocumentEditorController *>(editor.get()))
        documentEditor->setDatedWhenStored(true);
    openPage(std::move(editor));
}

void PageDispatcher::addDocumentWithID(qint64 documentId, DocType::Family type)
{
    const int open = m_tabView->hasViewOfType(DocumentFamilyProbe(type), documentId);
    if (open != -1)
        m_tabView->openExistingTab(open);
    else
        addStoredDocument(documentId, type);
}

void PageDispatcher::addStoredDocument(qint64 documentId, DocType::Family family)
{
    const QMetaObject *recordClass = DocumentFamilies::recordClass(family);
    if (!recordClass)
        return;
    std::unique_ptr<QObject> record = Connector::sharedInstance().get(*recordClass, documentId);
    std::unique_ptr<DocumentModel> document(qobject_cast<DocumentModel *>(record.release()));
    if (!document)
        return;
    document->setDocTypeFromTypeID();
    const SectionRegistry::EditorFactory *factory = SectionRegistry::instance().editor(document->docType());
    if (!factory)
        return;
    // Every editor lays out in the window it is given (the product editor's form scrolls, its
    // list gives way): the window never grows for one.
    openPage((*factory)(std::move(document)));
}
