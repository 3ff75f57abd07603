#include "MainMenuOutlineView.h"

#include <OutlineNotifier.h>

MainMenuOutlineView::MainMenuOutlineView(QWidget *parent) : QTreeView(parent)
{
    setHeaderHidden(true);
    setRootIsDecorated(true);
    setIndentation(14);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(QSize(16, 16));
    setUniformRowHeights(false);
    setFrameShape(QFrame::NoFrame);
    // The window's header panel redraws when the sections expand or collapse.
    OutlineNotifier::watch(this);
}
