#include "MainSplitView.h"

#include "MainWindowGeometry.h"

#include <QResizeEvent>

MainSplitView::MainSplitView(QWidget *parent) : QSplitter(Qt::Horizontal, parent) {}

void MainSplitView::resizeEvent(QResizeEvent *event)
{
    const QList<int> before = sizes();
    QSplitter::resizeEvent(event);
    if (count() != 2 || before.size() != 2)
        return;
    // The first real size: the outline starts at its shown width.
    if (!m_laidOut && event->size().width() > MainWindowGeometry::shownLeftPaneWidth) {
        m_laidOut = true;
        const int total = event->size().width() - handleWidth();
        setSizes({MainWindowGeometry::shownLeftPaneWidth, total - MainWindowGeometry::shownLeftPaneWidth});
        return;
    }
    if (before[0] + before[1] <= 0)
        return;
    const QList<int> after = sizes();
    const bool collapsed = widget(0)->isHidden();
    const MainWindowGeometry::PaneWidths panes =
        MainWindowGeometry::resizedPanes({before[0], before[1]}, after[0] + after[1], collapsed);
    if (!collapsed && (panes.left != after[0] || panes.right != after[1]))
        setSizes({panes.left, panes.right});
}
