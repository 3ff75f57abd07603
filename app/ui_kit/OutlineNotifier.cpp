#include "OutlineNotifier.h"

#include <QTreeView>

OutlineNotifier &OutlineNotifier::instance()
{
    static OutlineNotifier notifier;
    return notifier;
}

void OutlineNotifier::watch(QTreeView *outline)
{
    OutlineNotifier *notifier = &instance();
    connect(outline, &QTreeView::expanded, notifier, &OutlineNotifier::itemExpandedOrCollapsed);
    connect(outline, &QTreeView::collapsed, notifier, &OutlineNotifier::itemExpandedOrCollapsed);
}
