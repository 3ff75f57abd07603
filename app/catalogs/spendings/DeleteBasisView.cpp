#include "DeleteBasisView.h"

#include "DeleteBasisViewController.h"

#include <CatalogOutline.h>
#include <RecordTreeItemModel.h>

#include <QHeaderView>

DeleteBasisView::DeleteBasisView(QWidget *parent)
    : CatalogPage(parent), m_model(new RecordTreeItemModel(
                               {RecordColumn::plain(QStringLiteral("name"), tr("Name"))},
                               [](const QObject &) { return QList<QObject *>(); }, this)),
      m_addButton(insertPlusButton(tr("Add New Basis For Delete")))
{
    setName(tr("Basis For Delete List"));
    setTip(tr("Basis For Delete List"));
    setTitleColor(catalogTitleColor());
    m_model->setSortHandler([this](const QString &, Qt::SortOrder order) { sortBy(order); });
    CatalogOutline *outline = outlineView();
    outline->setTreeModel(m_model);
    outline->setRootIsDecorated(false);
    outline->setSortableColumns({QStringLiteral("name")});
    outline->header()->setStretchLastSection(true);
    routeAdd(m_addButton, m_controller, &DeleteBasisViewController::addBasis);
    routeEdit(m_controller, &DeleteBasisViewController::editBasis);
}

void DeleteBasisView::reloadData()
{
    QList<QObject *> rows;
    if (m_controller) {
        for (DeleteBasis *basis : m_controller->basises())
            rows.append(basis);
    }
    m_model->setRoots(rows);
}

QStringList DeleteBasisView::exportCells(const QObject &record) const
{
    return {record.property("name").toString()};
}

void DeleteBasisView::sortBy(Qt::SortOrder order)
{
    if (!m_controller)
        return;
    m_controller->sortBasises(order == Qt::AscendingOrder);
    QList<QObject *> rows;
    for (DeleteBasis *basis : m_controller->basises())
        rows.append(basis);
    m_model->refresh(rows);
}

void DeleteBasisView::setController(DeleteBasisViewController *controller)
{
    m_controller = controller;
}

DeleteBasisViewController *DeleteBasisView::controller() const
{
    return m_controller;
}
