#include "ToolkitWarmUp.h"

#include "BenchProject.h"

#include <QApplication>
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

int ToolkitWarmUp::runOnTenYearCopy(int argc, char **argv, const QString &copyName, Connector *&shared)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    showOneTree();
    return BenchProject::runOnTenYearCopy(argc, argv, QStringLiteral("/tmp/tarvik-bench"), copyName, shared);
}
