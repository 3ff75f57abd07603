#include "BaseView.h"

#include "BottomUpGeometry.h"
#include "WidgetPrinter.h"

#include <QEvent>
#include <QPainter>

namespace {
QList<QWidget *> widgetChildren(const QWidget &parent)
{
    return parent.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
}
} // namespace

const QColor BaseView::backgroundColor = QColor::fromRgbF(0.906f, 0.906f, 0.906f, 1.0f);

BaseView::BaseView(QWidget *parent) : QWidget(parent)
{
    if (parent)
        viewDidMoveToSuperview();
}

void BaseView::print(QObject *)
{
    WidgetPrinter::print(*this);
}

bool BaseView::takesTabFocus(const QWidget &widget)
{
    return (widget.focusPolicy() & Qt::TabFocus) && widget.isVisibleTo(widget.window()) && widget.isEnabled();
}

void BaseView::focusFirstField()
{
    for (QWidget *widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain()) {
        if (isAncestorOf(widget) && takesTabFocus(*widget)) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    setFocus(Qt::OtherFocusReason);
}

void BaseView::viewDidMoveToSuperview()
{
    if (m_watchedParent)
        m_watchedParent->removeEventFilter(this);
    m_watchedParent = parentWidget();
    if (!m_watchedParent)
        return;
    // Qt has no autoresizing masks: follow the parent's size by watching it.
    m_watchedParent->installEventFilter(this);
    fitToSuperview();
    const int position = widgetChildren(*m_watchedParent).indexOf(this);
    if (position >= 0)
        setIndex(position);
}

void BaseView::fitToSuperview()
{
    const QSize area = m_watchedParent->size();
    setGeometry(
        BottomUpGeometry::toTopDown(QRectF(0, 0, area.width(), area.height() - 1), area.height()).toRect());
}

bool BaseView::event(QEvent *event)
{
    if (event->type() == QEvent::ParentChange)
        viewDidMoveToSuperview();
    return QWidget::event(event);
}

bool BaseView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watchedParent && event->type() == QEvent::Resize)
        fitToSuperview();
    return QWidget::eventFilter(watched, event);
}

void BaseView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), backgroundColor);
}
