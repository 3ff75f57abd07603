#include "SinglePages.h"

#include <BaseView.h>

SinglePages::SinglePages(QObject *controllerParent)
    : m_controllerParent(controllerParent),
      m_loadedAtStartUp(SectionRegistry::instance().singlePageLoading() ==
                        SectionRegistry::Loading::AtStartUp)
{
    if (!m_loadedAtStartUp)
        return;
    // Made with the window, as its layout would make them.
    for (qint64 raw = 0; raw < DocType::count; ++raw)
        made(DocType::typeFromInt(raw));
}

// Every page goes, in its tab or not, before the controllers (whose records its views read).
SinglePages::~SinglePages()
{
    for (auto &[raw, made] : m_pages)
        delete made.page.view;
}

SinglePages::Made *SinglePages::made(DocType kind)
{
    const auto found = m_pages.find(kind.rawValue());
    if (found != m_pages.end())
        return &found->second;
    const SectionRegistry::SinglePageFactory *factory = SectionRegistry::instance().singlePage(kind);
    if (!factory)
        return nullptr;
    SectionRegistry::SinglePage page = (*factory)(m_controllerParent);
    return &m_pages.insert_or_assign(kind.rawValue(), Made{std::move(page), false}).first->second;
}

// Marked first: the load may ask for the page again (a figure it posts is read back from it).
void SinglePages::load(Made &page)
{
    page.loaded = true;
    if (page.page.prepare)
        page.page.prepare();
}

const SectionRegistry::SinglePage *SinglePages::ready(DocType kind)
{
    Made *page = made(kind);
    if (!page)
        return nullptr;
    if (!page->loaded)
        load(*page);
    return &page->page;
}

void SinglePages::projectOpened()
{
    if (m_loadedAtStartUp) {
        static const DocType order[] = {DocType::Function,     DocType::AccountType,     DocType::Currency,
                                        DocType::Expend,       DocType::Employee,        DocType::Stock,
                                        DocType::Account,      DocType::ProductsCatalog, DocType::Contragent,
                                        DocType::Measurements, DocType::DeleteBasis,     DocType::Property,
                                        DocType::Balance,      DocType::PaymentCalendar};
        for (const DocType kind : order) {
            if (Made *page = made(kind))
                load(*page);
        }
        return;
    }
    // A page in its tab shows the new project at once; the others when next needed.
    for (auto &[raw, made] : m_pages) {
        made.loaded = false;
        if (made.page.view && made.page.view->index() != -1)
            load(made);
    }
}

void SinglePages::hideUnshown()
{
    for (auto &[raw, made] : m_pages) {
        if (made.page.view && !made.page.view->parent())
            made.page.view->hide();
    }
}
