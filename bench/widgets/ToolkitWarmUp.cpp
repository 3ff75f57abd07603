#include "ToolkitWarmUp.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTreeView>

void ToolkitWarmUp::showOneTree()
{
    QStandardItemModel model(2, 3);
    model.setItem(0, 0, new QStandardItem(QStringLiteral("warm-up")));
    QTreeView view;
    view.setModel(&model);
    view.resize(400, 300);
    view.show();
    view.header()->resizeSection(0, 120);
    QCoreApplication::processEvents();
}
