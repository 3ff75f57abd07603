#include "MeasurementView.h"

#include "CatalogOutline.h"
#include "Measurement.h"
#include "MeasurementViewController.h"
#include "NameOrder.h"
#include "PrintMeasurement.h"
#include "RecordTreeItemModel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>

#include <algorithm>

MeasurementView::MeasurementView(QWidget *parent) : CatalogPage(parent)
{
    setName(tr("Units Catalog"));
    setTip(tr("Units Catalog"));
    setTitleColor(QColor::fromRgbF(0.196f, 0.396f, 0.282f, 1.0f));

    RecordColumn hidden = RecordColumn::checkBox(QStringLiteral("hidden"), tr("Hidden"));
    hidden.value = [](const QObject &record) {
        return QVariant(static_cast<const Measurement &>(record).isHidden() ? 1 : 0);
    };
    hidden.setValue = [this](QObject &record, const QVariant &value) { return setHidden(record, value); };
    m_model = new RecordTreeItemModel(
        {RecordColumn::plain(QStringLiteral("name"), tr("Name")),
         RecordColumn::plain(QStringLiteral("shorthand"), tr("Short name")), hidden},
        [](const QObject &) { return QList<QObject *>(); }, this);
    m_model->setSortHandler(
        [this](const QString &identifier, Qt::SortOrder order) { sortByColumn(identifier, order); });
    outlineView()->setTreeModel(m_model);
    outlineView()->setSortableColumns(
        {QStringLiteral("name"), QStringLiteral("shorthand"), QStringLiteral("hidden")});
    outlineView()->setRootIsDecorated(false);
    outlineView()->setColumnWidth(0, 260);
    outlineView()->setColumnWidth(1, 140);

    m_addButton = new QPushButton(tr("Add New Unit"), this);
    m_addButton->setObjectName(QStringLiteral("addMeasurement"));
    buttonBar()->insertWidget(0, m_addButton);
    routeAdd(m_addButton, m_controller, &MeasurementViewController::addMeasurement);
    connect(outlineView(), &CatalogOutline::recordDoubleClicked, this,
            [this](QObject *record, const QRect &rowRect) {
                if (m_controller)
                    m_controller->editMeasurement(qobject_cast<Measurement *>(record),
                                                  outlineView()->viewport(), rowRect);
            });
}

void MeasurementView::setController(MeasurementViewController *controller)
{
    m_controller = controller;
}

void MeasurementView::setMeasurements(const QList<Measurement *> &measurements)
{
    m_measurements = measurements;
    m_model->setRoots(QList<QObject *>(measurements.begin(), measurements.end()));
}

bool MeasurementView::setHidden(QObject &record, const QVariant &value)
{
    auto &unit = static_cast<Measurement &>(record);
    const bool hidden = value.toInt() == 1;
    unit.setIsHidden(hidden);
    // Not stored: the controller has read the list again from storage.
    return m_controller && m_controller->updateMeasurement(unit);
}

void MeasurementView::sortByColumn(const QString &identifier, Qt::SortOrder order)
{
    const bool byShort = identifier == QLatin1String("shorthand");
    NameOrder::stableSortByName(m_measurements, [byShort](const Measurement *unit) {
        return byShort ? unit->shorthand() : unit->name();
    });
    if (order == Qt::DescendingOrder)
        std::reverse(m_measurements.begin(), m_measurements.end());
    m_model->refresh(QList<QObject *>(m_measurements.begin(), m_measurements.end()));
}

QStringList MeasurementView::exportCells(const QObject &record) const
{
    const auto &unit = static_cast<const Measurement &>(record);
    return {unit.name(), unit.shorthand(), unit.isHidden() ? QStringLiteral("yes") : QStringLiteral("no")};
}

void MeasurementView::print(QObject *sender)
{
    PrintMeasurement layout;
    layout.setTitle(tr("List of Units"));
    layout.setMeasurements(QList<const Measurement *>(m_measurements.begin(), m_measurements.end()));
    layout.print(sender);
}
