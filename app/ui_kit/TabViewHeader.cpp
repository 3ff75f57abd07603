#include "TabViewHeader.h"

#include "BottomUpGeometry.h"
#include "CustomTabView.h"
#include "TabViewHeaderTab.h"
#include "TabViewRules.h"

#include <QPainter>

TabViewHeader::TabViewHeader(QWidget *parent) : QWidget(parent) {}

QList<TabViewHeaderTab *> TabViewHeader::tabs() const
{
    return findChildren<TabViewHeaderTab *>(Qt::FindDirectChildrenOnly);
}

void TabViewHeader::viewDidMoveToSuperview()
{
    const QWidget *control = parentWidget();
    if (!control)
        return;
    const QRectF frame(0, control->height() - stripHeight, control->width(), stripHeight);
    setGeometry(BottomUpGeometry::toTopDown(frame, control->height()).toRect());
}

qreal TabViewHeader::calculateHeaderTabWidth() const
{
    const qsizetype count = tabs().size();
    return width() / static_cast<qreal>(count > 0 ? count : 1);
}

void TabViewHeader::changeSubviews(qreal width)
{
    for (TabViewHeaderTab *tab : tabs())
        tab->changeBound(width, width * tab->position());
}

void TabViewHeader::layoutTabs()
{
    changeSubviews(calculateHeaderTabWidth());
}

void TabViewHeader::addPageWithTitle(const std::optional<QString> &title,
                                     const std::optional<QString> &toolTip,
                                     const std::optional<QColor> &color)
{
    const qreal w = calculateHeaderTabWidth();
    changeSubviews(w);
    const auto count = static_cast<int>(tabs().size());
    const QRectF frame(w * count, tabY, w, TabViewHeaderTab::tabHeight);
    auto *tab = new TabViewHeaderTab(BottomUpGeometry::toTopDown(frame, stripHeight), this);
    tab->setPosition(count);
    m_activTab = count;
    tab->setTitle(title.value_or(QStringLiteral("Tab #%1").arg(count)));
    if (color)
        tab->setTitleColor(*color);
    tab->setToolTip(toolTip.value_or(tab->title()));
    // Laid out at once for all tabs, so the new one never stands outside the strip.
    layoutTabs();
    tab->show();
    update();
}

void TabViewHeader::changeActivTab(TabViewHeaderTab *tab)
{
    m_activTab = tab->position();
    changeActivePage(tab->position());
}

void TabViewHeader::changeActivePage(int position)
{
    if (auto *control = qobject_cast<CustomTabView *>(parentWidget()))
        control->changeActiveTab(position);
    update();
}

void TabViewHeader::openExistingTab(int position)
{
    m_activTab = position;
    changeActivePage(position);
    redrawChildren(position);
}

void TabViewHeader::redrawChildren(int position)
{
    const QList<TabViewHeaderTab *> all = tabs();
    if (position >= 0 && position < all.size())
        all.at(position)->update();
}

void TabViewHeader::closedSubviewWithAtPosition(int position)
{
    const qreal w = calculateHeaderTabWidth();
    for (TabViewHeaderTab *tab : tabs()) {
        if (tab->position() > position) {
            tab->setPosition(tab->position() - 1);
            tab->changeBound(w, w * tab->position());
        }
    }
    const auto remaining = static_cast<int>(tabs().size());
    m_activTab =
        TabViewRules::activeAfterClose(static_cast<int>(m_activTab.value_or(0)), position, remaining);
    if (auto *control = qobject_cast<CustomTabView *>(parentWidget()))
        control->closeTabAtPosition(position);
    layoutTabs();
    update();
}

void TabViewHeader::removeAll()
{
    for (TabViewHeaderTab *tab : tabs()) {
        tab->hide();
        tab->setParent(nullptr);
        tab->deleteLater();
    }
    m_activTab = 0;
}

QList<QLineF> TabViewHeader::baselineSegments() const
{
    if (tabs().isEmpty())
        return {};
    const qreal w = calculateHeaderTabWidth();
    const qreal a = m_activTab.value_or(0);
    return {QLineF(0, 0, w * a, 0), QLineF(w * a + w, 0, width(), 0)};
}

void TabViewHeader::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutTabs();
}

void TabViewHeader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    BottomUpGeometry::flipPainter(painter, height());
    // The baseline lies on the strip's bottom edge; half a pixel up keeps it inside.
    painter.translate(0, 0.5);
    painter.setPen(QPen(Qt::black, baselineWidth));
    for (const QLineF &segment : baselineSegments()) {
        if (segment.length() > 0)
            painter.drawLine(segment);
    }
}
