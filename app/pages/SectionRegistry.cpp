#include "SectionRegistry.h"

#include "ModelViewController.h"

#include <BaseView.h>
#include <DocumentModel.h>

namespace {

std::unique_ptr<ModelViewController> madeFor(DocType kind, std::unique_ptr<ModelViewController> controller)
{
    if (controller)
        controller->setSection(kind);
    return controller;
}

} // namespace

SectionRegistry &SectionRegistry::instance()
{
    static SectionRegistry registry;
    return registry;
}

// Every page made through the registry knows the section it was made for, whoever opened it.
void SectionRegistry::registerSinglePage(DocType kind, SinglePageFactory factory)
{
    m_singlePages.insert(kind, [kind, factory = std::move(factory)](QObject *controllerParent) {
        SinglePage page = factory(controllerParent);
        if (page.view)
            page.view->setSection(kind);
        return page;
    });
}

std::unique_ptr<ModelViewController> SectionRegistry::Page::made() const
{
    return make(kindText);
}

void SectionRegistry::registerPage(DocType kind, PageFactory factory, const QString &kindText)
{
    PageFactory stamped = [kind, factory = std::move(factory)](const QString &text) {
        return madeFor(kind, factory(text));
    };
    m_pages.insert(kind, Page{std::move(stamped), kindText});
}

void SectionRegistry::registerEditor(DocType kind, EditorFactory factory)
{
    m_editors.insert(kind, [kind, factory = std::move(factory)](std::unique_ptr<DocumentModel> document) {
        return madeFor(kind, factory(std::move(document)));
    });
}

void SectionRegistry::unregister(DocType kind)
{
    m_singlePages.remove(kind);
    m_pages.remove(kind);
    m_editors.remove(kind);
}

const SectionRegistry::SinglePageFactory *SectionRegistry::singlePage(DocType kind) const
{
    const auto found = m_singlePages.constFind(kind);
    return found == m_singlePages.constEnd() ? nullptr : &found.value();
}

const SectionRegistry::Page *SectionRegistry::page(DocType kind) const
{
    const auto found = m_pages.constFind(kind);
    return found == m_pages.constEnd() ? nullptr : &found.value();
}

const SectionRegistry::EditorFactory *SectionRegistry::editor(DocType kind) const
{
    const auto found = m_editors.constFind(kind);
    return found == m_editors.constEnd() ? nullptr : &found.value();
}
