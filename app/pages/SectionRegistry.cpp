#include "SectionRegistry.h"

#include "ModelViewController.h"

SectionRegistry &SectionRegistry::instance()
{
    static SectionRegistry registry;
    return registry;
}

void SectionRegistry::registerSinglePage(DocType kind, SinglePageFactory factory)
{
    m_singlePages.insert(kind, std::move(factory));
}

std::unique_ptr<ModelViewController> SectionRegistry::Page::made() const
{
    return make(kindText);
}

void SectionRegistry::registerPage(DocType kind, PageFactory factory, const QString &kindText)
{
    m_pages.insert(kind, Page{std::move(factory), kindText});
}

void SectionRegistry::registerEditor(DocType kind, EditorFactory factory)
{
    m_editors.insert(kind, std::move(factory));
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
