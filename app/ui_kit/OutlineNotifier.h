#pragma once

#include <QObject>

class QTreeView;

// Tells whoever listens that some outline view of the application expanded or collapsed an
// item. Outline views join by watch().
class OutlineNotifier : public QObject
{
    Q_OBJECT

public:
    static OutlineNotifier &instance();
    static void watch(QTreeView *outline);

signals:
    void itemExpandedOrCollapsed();
};
