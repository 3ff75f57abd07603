#pragma once

#include <QObject>

class QTreeView;

// Tells whoever listens that some outline view of the application expanded or collapsed an
// item. Outline views join by watch(). What code opens or closes at once is one change: while a
// Batch lives, changes are only noted, and the outermost Batch's end tells of them once.
//
//     OutlineNotifier::expandAll(*outline);   // listeners hear once, not once per item
class OutlineNotifier : public QObject
{
    Q_OBJECT

public:
    class Batch
    {
    public:
        Batch();
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;
    };

    static OutlineNotifier &instance();
    static void watch(QTreeView *outline);
    // The outline's expandAll/collapseAll as one change.
    static void expandAll(QTreeView &outline);
    static void collapseAll(QTreeView &outline);

signals:
    void itemExpandedOrCollapsed();

private:
    void relay();
    void endBatch();

    int m_batchDepth = 0;
    bool m_changedInBatch = false;
};
