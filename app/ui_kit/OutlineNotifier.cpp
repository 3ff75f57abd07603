#include "OutlineNotifier.h"

#include <QTreeView>

#include <utility>

OutlineNotifier::Batch::Batch()
{
    ++instance().m_batchDepth;
}

OutlineNotifier::Batch::~Batch()
{
    instance().endBatch();
}

OutlineNotifier &OutlineNotifier::instance()
{
    static OutlineNotifier notifier;
    return notifier;
}

void OutlineNotifier::watch(QTreeView *outline)
{
    OutlineNotifier *notifier = &instance();
    connect(outline, &QTreeView::expanded, notifier, &OutlineNotifier::relay);
    connect(outline, &QTreeView::collapsed, notifier, &OutlineNotifier::relay);
}

void OutlineNotifier::expandAll(QTreeView &outline)
{
    Batch batch;
    outline.expandAll();
}

void OutlineNotifier::collapseAll(QTreeView &outline)
{
    Batch batch;
    outline.collapseAll();
}

void OutlineNotifier::relay()
{
    if (m_batchDepth > 0)
        m_changedInBatch = true;
    else
        emit itemExpandedOrCollapsed();
}

void OutlineNotifier::endBatch()
{
    if (--m_batchDepth == 0 && std::exchange(m_changedInBatch, false))
        emit itemExpandedOrCollapsed();
}
