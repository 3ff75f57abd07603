#include "FunctionView.h"

#include "FunctionViewController.h"

#include <CatalogOutline.h>
#include <Formatting.h>
#include <Function.h>
#include <RecordTreeItemModel.h>

#include <QHeaderView>
#include <QPointer>

namespace {

QList<RecordColumn> columns(const std::function<bool(QObject &, bool)> &storeHidden)
{
    RecordColumn salary = RecordColumn::plain(QStringLiteral("salary"), FunctionView::tr("Salary"));
    salary.text = [](const QObject &record, const QVariant &) {
        return Formatting::amountText(static_cast<const Function &>(record).innerSalary());
    };
    salary.alignment = Qt::AlignRight | Qt::AlignVCenter;
    RecordColumn hidden = RecordColumn::checkBox(QStringLiteral("hidden"), FunctionView::tr("Hidden"));
    hidden.setValue = [storeHidden](QObject &record, const QVariant &value) {
        return storeHidden(record, value.toInt() == 1);
    };
    return {RecordColumn::plain(QStringLiteral("name"), FunctionView::tr("Name")), salary, hidden};
}

} // namespace

FunctionView::FunctionView(QWidget *parent)
    : CatalogPage(parent),
      m_model(new RecordTreeItemModel(
          columns([this](QObject &record, bool hidden) { return storeHidden(record, hidden); }),
          [](const QObject &) { return QList<QObject *>(); }, this)),
      m_addButton(insertPlusButton(tr("Add Function")))
{
    setName(tr("Functions Catalog"));
    setTip(tr("Functions Catalog"));
    setTitleColor(catalogTitleColor());
    m_model->setSortHandler([this](const QString &identifier, Qt::SortOrder order) {
        if (!m_controller)
            return;
        m_controller->sortFunctions(identifier, order == Qt::AscendingOrder);
        m_model->refresh(rows());
    });
    CatalogOutline *outline = outlineView();
    outline->setTreeModel(m_model);
    outline->setRootIsDecorated(false);
    outline->setSortableColumns({QStringLiteral("name"), QStringLiteral("salary"), QStringLiteral("hidden")});
    outline->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    outline->header()->setStretchLastSection(false);
    routeAdd(m_addButton, m_controller, &FunctionViewController::addFunction);
    routeEdit(m_controller, &FunctionViewController::editFunction);
}

void FunctionView::reloadData()
{
    m_model->setRoots(rows());
}

QList<QObject *> FunctionView::rows() const
{
    QList<QObject *> list;
    if (m_controller) {
        for (Function *function : m_controller->functions())
            list.append(function);
    }
    return list;
}

bool FunctionView::storeHidden(QObject &record, bool hidden)
{
    // A refused store reloads the list from storage, which may delete this record.
    QPointer<Function> function = static_cast<Function *>(&record);
    function->setIsHidden(hidden);
    if (m_controller && m_controller->updateFunction(function))
        return true;
    if (function)
        function->setIsHidden(!hidden);
    return false;
}

QStringList FunctionView::exportCells(const QObject &record) const
{
    const auto &function = static_cast<const Function &>(record);
    return {function.name(), Formatting::amountText(function.innerSalary()),
            function.isHidden() ? QStringLiteral("yes") : QStringLiteral("no")};
}
