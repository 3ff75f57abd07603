#include "TabChain.h"

#include <QLayout>
#include <QWidget>

namespace {

void collectWidget(QWidget &widget, QList<QWidget *> &stops);

void collectLayout(const QLayout &layout, QList<QWidget *> &stops)
{
    for (int i = 0; i < layout.count(); ++i) {
        QLayoutItem *item = layout.itemAt(i);
        if (QWidget *widget = item->widget())
            collectWidget(*widget, stops);
        else if (const QLayout *inner = item->layout())
            collectLayout(*inner, stops);
    }
}

void collectChildren(const QWidget &parent, QList<QWidget *> &stops)
{
    if (const QLayout *layout = parent.layout()) {
        collectLayout(*layout, stops);
        return;
    }
    // A splitter or scroll area places its children without a layout, in their order.
    for (QWidget *child : parent.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        collectWidget(*child, stops);
}

void collectWidget(QWidget &widget, QList<QWidget *> &stops)
{
    if (widget.isWindow())
        return;
    if (widget.focusPolicy() & Qt::TabFocus)
        stops.append(&widget);
    else
        collectChildren(widget, stops);
}

} // namespace

namespace TabChain {

QList<QWidget *> stopsInLayoutOrder(const QWidget &root)
{
    QList<QWidget *> stops;
    collectChildren(root, stops);
    return stops;
}

void chain(const QList<QWidget *> &stops)
{
    for (qsizetype i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops.at(i - 1), stops.at(i));
}

} // namespace TabChain
