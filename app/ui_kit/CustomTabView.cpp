#include "CustomTabView.h"

#include "BaseView.h"
#include "CustomTabViewDelegateProtocol.h"
#include "TabViewBody.h"
#include "TabViewHeader.h"
#include "TabViewHeaderTab.h"

CustomTabView::CustomTabView(QWidget *parent)
    : QWidget(parent), m_header(new TabViewHeader), m_body(new TabViewBody)
{
    setViews();
    connect(m_body, &TabViewBody::activePageShown, this, &CustomTabView::activePageChanged);
}

void CustomTabView::setViews()
{
    m_header->setParent(this);
    m_header->viewDidMoveToSuperview();
    m_body->setParent(this);
    m_body->viewDidMoveToSuperview();
}

void CustomTabView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The strip keeps to the top edge and the page area to the rest, both following the size.
    m_header->viewDidMoveToSuperview();
    m_body->viewDidMoveToSuperview();
}

bool CustomTabView::canExportActiveViewToExel() const
{
    return m_body->activeViewCouldExportToExel();
}

void CustomTabView::addPageWithView(BaseView *page, const std::optional<QString> &title,
                                    const std::optional<QString> &toolTip)
{
    m_header->addPageWithTitle(title, toolTip, page->titleColor());
    m_body->addPage(page);
    emit pagesChanged();
}

void CustomTabView::changeActiveTab(int position)
{
    m_body->changeActivPage(position);
}

void CustomTabView::closeTabAtPosition(int position)
{
    m_body->closeTabAtPosition(position);
    if (m_delegate)
        m_delegate->removedPageAtIndex(position);
    updateIndexies();
    emit pagesChanged();
}

void CustomTabView::removeAll()
{
    m_header->removeAll();
    m_body->removeAll();
    emit pagesChanged();
}

void CustomTabView::updateIndexies()
{
    const QList<BaseView *> pages = m_body->pages();
    for (qsizetype i = 0; i < pages.size(); ++i)
        pages.at(i)->setIndex(i);
}

void CustomTabView::openExistingTab(int position)
{
    m_header->openExistingTab(position);
}

void CustomTabView::sendCloseToHeaderTab(int position)
{
    for (TabViewHeaderTab *tab : m_header->tabs()) {
        if (tab->position() == position) {
            tab->closePage(this);
            return;
        }
    }
}

void CustomTabView::closeActiveTab()
{
    const std::optional<int> active = m_body->activTab();
    if (active && *active < m_body->pages().size() && confirmClose(*active))
        sendCloseToHeaderTab(*active);
}

bool CustomTabView::confirmClose(int position)
{
    const QList<BaseView *> pages = m_body->pages();
    if (position < 0 || position >= pages.size())
        return true;
    BaseView *page = pages.at(position);
    if (page->hasUnsavedEdits())
        openExistingTab(position);
    return page->confirmClose();
}

bool CustomTabView::confirmCloseAll()
{
    for (int position = 0; position < m_body->pages().size(); ++position) {
        if (!confirmClose(position))
            return false;
    }
    return true;
}

void CustomTabView::updateTitleAtHeaderTabAtIndex(int position, const QString &newTitle,
                                                  const QColor &newColor)
{
    const QList<TabViewHeaderTab *> tabs = m_header->tabs();
    if (position < 0 || position >= tabs.size())
        return;
    TabViewHeaderTab *tab = tabs.at(position);
    tab->setTitle(newTitle);
    tab->setToolTip(newTitle);
    tab->setTitleColor(newColor);
    tab->updateTitle();
}

int CustomTabView::hasViewOfType(const BaseView &probe, qint64 docId) const
{
    return m_body->hasViewOfType(probe, docId);
}

void CustomTabView::printActiveView()
{
    m_body->printActiveView();
}

void CustomTabView::exportToExcel()
{
    m_body->exportToExcel();
}
