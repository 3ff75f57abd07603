#include "TabViewBody.h"

#include "BaseView.h"
#include "BottomUpGeometry.h"
#include "TabViewRules.h"

TabViewBody::TabViewBody(QWidget *parent) : QWidget(parent) {}

QList<BaseView *> TabViewBody::pages() const
{
    return findChildren<BaseView *>(Qt::FindDirectChildrenOnly);
}

void TabViewBody::viewDidMoveToSuperview()
{
    const QWidget *control = parentWidget();
    if (!control)
        return;
    const QRectF frame(0, 0, control->width(), control->height() - gapBelowStrip);
    setGeometry(BottomUpGeometry::toTopDown(frame, control->height()).toRect());
}

void TabViewBody::addPage(BaseView *page)
{
    page->setParent(this);
    const auto position = static_cast<int>(pages().size()) - 1;
    m_activTab = position;
    page->setIndex(position);
    showActivePage();
}

void TabViewBody::changeActivPage(int position)
{
    m_activTab = position;
    showActivePage();
}

void TabViewBody::closeTabAtPosition(int position)
{
    const QList<BaseView *> all = pages();
    if (position < 0 || position >= all.size())
        return;
    BaseView *page = all.at(position);
    page->setParent(nullptr);
    page->setIndex(-1);
    m_focusWhenHidden.remove(page);
    const auto remaining = static_cast<int>(all.size()) - 1;
    m_activTab = TabViewRules::activeAfterClose(m_activTab.value_or(0), position, remaining);
    showActivePage();
}

void TabViewBody::showActivePage()
{
    const QList<BaseView *> all = pages();
    for (qsizetype i = 0; i < all.size(); ++i) {
        const bool shown = m_activTab && i == *m_activTab;
        if (!shown && all.at(i)->isVisible())
            rememberFocusOf(all.at(i));
        all.at(i)->setVisible(shown);
    }
    // The keys (Tab, Ctrl+P) go to the page just shown, not to one hidden or to nothing; a page
    // that holds them already keeps them where they are.
    if (!m_activTab || *m_activTab < 0 || *m_activTab >= all.size()) {
        emit activePageShown(nullptr);
        return;
    }
    BaseView *shown = all.at(*m_activTab);
    const QWidget *focus = window()->focusWidget();
    if (!focus || !shown->isAncestorOf(focus))
        focusAsLeft(shown);
    emit activePageShown(shown);
}

void TabViewBody::rememberFocusOf(BaseView *page)
{
    QWidget *focus = window()->focusWidget();
    if (focus && page->isAncestorOf(focus))
        m_focusWhenHidden.insert(page, focus);
}

void TabViewBody::focusAsLeft(BaseView *page)
{
    QWidget *field = m_focusWhenHidden.value(page);
    if (field && page->isAncestorOf(field) && field->focusPolicy() != Qt::NoFocus &&
        field->isVisibleTo(field->window()) && field->isEnabled())
        field->setFocus(Qt::OtherFocusReason);
    else
        page->focusFirstField();
}

int TabViewBody::hasViewOfType(const BaseView &probe, qint64 docId) const
{
    const DocType::Family family = probe.documentFamily();
    if (family == DocType::Family::None)
        return -1;
    for (const BaseView *page : pages()) {
        if (page->documentFamily() == family && page->documentId() == docId)
            return static_cast<int>(page->index());
    }
    return -1;
}

void TabViewBody::printActiveView()
{
    for (BaseView *page : pages()) {
        if (m_activTab && page->index() == *m_activTab)
            page->print(this);
    }
}

void TabViewBody::exportToExcel()
{
    if (!activeViewCouldExportToExel())
        return;
    for (BaseView *page : pages()) {
        if (m_activTab && page->index() == *m_activTab)
            page->exportToExcel();
    }
}

bool TabViewBody::activeViewCouldExportToExel() const
{
    const QList<BaseView *> all = pages();
    return std::any_of(all.begin(), all.end(), [](const BaseView *page) { return page->canExportToExcel(); });
}

void TabViewBody::removeAll()
{
    for (BaseView *page : pages()) {
        page->setIndex(-1);
        page->setParent(nullptr);
    }
    m_focusWhenHidden.clear();
    m_activTab = 0;
    emit activePageShown(nullptr);
}
