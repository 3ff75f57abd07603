#include "ManagerView.h"

#include "ManagerViewController.h"

#include <CatalogOutline.h>
#include <Formatting.h>
#include <Manager.h>
#include <RecordTreeItemModel.h>

#include <QHeaderView>
#include <QPointer>

namespace {

QVariant balanceColour(const QObject &record)
{
    const double balance = static_cast<const Manager &>(record).balance();
    if (balance == 0)
        return QColor(Qt::black);
    return static_cast<const Manager &>(record).balanceFontColor();
}

QList<RecordColumn> columns(const std::function<bool(QObject &, bool)> &storeHidden)
{
    RecordColumn balance = RecordColumn::plain(QStringLiteral("balance"), ManagerView::tr("Balance"));
    balance.text = [](const QObject &record, const QVariant &) {
        return Formatting::amountText(static_cast<const Manager &>(record).innerBalance());
    };
    balance.foreground = balanceColour;
    balance.alignment = Qt::AlignRight | Qt::AlignVCenter;
    RecordColumn hidden = RecordColumn::checkBox(QStringLiteral("hidden"), ManagerView::tr("Hidden"));
    hidden.setValue = [storeHidden](QObject &record, const QVariant &value) {
        return storeHidden(record, value.toInt() == 1);
    };
    return {RecordColumn::plain(QStringLiteral("name"), ManagerView::tr("Name")),
            RecordColumn::plain(QStringLiteral("function"), ManagerView::tr("Function")), balance, hidden};
}

} // namespace

ManagerView::ManagerView(QWidget *parent)
    : CatalogPage(parent),
      m_model(new RecordTreeItemModel(
          columns([this](QObject &record, bool hidden) { return storeHidden(record, hidden); }),
          [](const QObject &) { return QList<QObject *>(); }, this)),
      m_addButton(insertPlusButton(tr("Add New Emplyee")))
{
    setName(tr("Employeies List"));
    setTip(tr("Employeies List"));
    setTitleColor(catalogTitleColor());
    m_model->setSortHandler([this](const QString &identifier, Qt::SortOrder order) {
        if (!m_controller)
            return;
        m_controller->sortManagers(identifier, order == Qt::AscendingOrder);
        m_model->refresh(rows());
    });
    CatalogOutline *outline = outlineView();
    outline->setTreeModel(m_model);
    outline->setRootIsDecorated(false);
    outline->setSortableColumns({QStringLiteral("name"), QStringLiteral("function"),
                                 QStringLiteral("balance"), QStringLiteral("hidden")});
    outline->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    outline->header()->setStretchLastSection(false);
    routeAdd(m_addButton, m_controller, &ManagerViewController::addManager);
    routeEdit(m_controller, &ManagerViewController::editEmployee);
}

void ManagerView::reloadData()
{
    m_model->setRoots(rows());
}

void ManagerView::refreshRows()
{
    m_model->refresh(rows());
}

QList<QObject *> ManagerView::rows() const
{
    QList<QObject *> list;
    if (m_controller) {
        for (Manager *manager : m_controller->managers())
            list.append(manager);
    }
    return list;
}

bool ManagerView::storeHidden(QObject &record, bool hidden)
{
    // A refused store reloads the list from storage, which may delete this record.
    QPointer<Manager> manager = static_cast<Manager *>(&record);
    manager->setIsHidden(hidden);
    if (m_controller && m_controller->updateManager(manager))
        return true;
    if (manager)
        manager->setIsHidden(!hidden);
    return false;
}

QStringList ManagerView::exportCells(const QObject &record) const
{
    const auto &manager = static_cast<const Manager &>(record);
    return {manager.name(), manager.functionName(), Formatting::amountText(manager.innerBalance()),
            manager.isHidden() ? QStringLiteral("yes") : QStringLiteral("no")};
}
