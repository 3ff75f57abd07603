#include "MeasurementView.h"

#include "Measurement.h"
#include "MeasurementViewController.h"
#include "NameOrder.h"
#include "PrintMeasurement.h"
#include "RecordListItemModel.h"
#include "StyledHeaderCell.h"
#include "TableExport.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

MeasurementView::MeasurementView(QWidget *parent) : BaseView(parent)
{
    setName(tr("Units Catalog"));
    setTip(tr("Units Catalog"));
    setTitleColor(QColor::fromRgbF(0.196f, 0.396f, 0.282f, 1.0f));

    RecordColumn hidden = RecordColumn::checkBox(QStringLiteral("hidden"), tr("Hidden"));
    hidden.value = [](const QObject &record) {
        return QVariant(static_cast<const Measurement &>(record).isHidden() ? 1 : 0);
    };
    hidden.setValue = [this](QObject &record, const QVariant &value) { return setHidden(record, value); };
    m_model =
        new RecordListItemModel({RecordColumn::plain(QStringLiteral("name"), tr("Name")),
                                 RecordColumn::plain(QStringLiteral("shorthand"), tr("Short name")), hidden},
                                this);
    m_model->setSortHandler(
        [this](const QString &identifier, Qt::SortOrder order) { sortByColumn(identifier, order); });

    auto *layout = new QVBoxLayout(this);
    m_addButton = new QPushButton(tr("Add New Unit"));
    m_addButton->setObjectName(QStringLiteral("addMeasurement"));
    auto *top = new QHBoxLayout;
    top->addWidget(m_addButton);
    top->addStretch();
    layout->addLayout(top);
    m_table = new QTableView;
    StyledHeaderCell::installOn(m_table);
    m_table->setModel(m_model);
    m_table->setSortingEnabled(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setSectionsMovable(false);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();
    m_table->setColumnWidth(0, 250);
    m_table->setColumnWidth(1, 150);
    layout->addWidget(m_table);
    m_rowAnchor = new QWidget(m_table->viewport());
    m_rowAnchor->setFixedSize(1, 1);
    m_rowAnchor->hide();

    connect(m_table, &QTableView::doubleClicked, this, [this] {
        if (m_controller)
            m_controller->editMeasurement();
    });
    connect(m_addButton, &QPushButton::clicked, this, [this] {
        if (m_controller)
            m_controller->addMeasurement(m_addButton);
    });
}

void MeasurementView::setController(MeasurementViewController *controller)
{
    m_controller = controller;
}

void MeasurementView::setMeasurements(const QList<Measurement *> &measurements)
{
    m_measurements = measurements;
    m_model->setRecords(QList<QObject *>(measurements.begin(), measurements.end()));
}

Measurement *MeasurementView::selectedMeasurement() const
{
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return nullptr;
    return qobject_cast<Measurement *>(m_model->recordAt(rows.first()));
}

QWidget *MeasurementView::anchorForSelectedRow() const
{
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    const QRect rect = rows.isEmpty() ? QRect() : m_table->visualRect(rows.first());
    m_rowAnchor->move(rect.left(), rect.bottom());
    return m_rowAnchor;
}

bool MeasurementView::setHidden(QObject &record, const QVariant &value)
{
    auto &unit = static_cast<Measurement &>(record);
    const bool hidden = value.toBool();
    unit.setIsHidden(hidden);
    if (m_controller && m_controller->updateMeasurement(unit))
        return true;
    unit.setIsHidden(!hidden);
    return false;
}

void MeasurementView::sortByColumn(const QString &identifier, Qt::SortOrder order)
{
    const bool byShort = identifier == QLatin1String("shorthand");
    NameOrder::stableSortByName(m_measurements, [byShort](const Measurement *unit) {
        return byShort ? unit->shorthand() : unit->name();
    });
    if (order == Qt::DescendingOrder)
        std::reverse(m_measurements.begin(), m_measurements.end());
    m_model->reorder(QList<QObject *>(m_measurements.begin(), m_measurements.end()));
}

QList<QStringList> MeasurementView::exportRows() const
{
    QList<QStringList> rows;
    for (const Measurement *unit : m_measurements)
        rows.append({unit->name(), unit->shorthand(),
                     unit->isHidden() ? QStringLiteral("yes") : QStringLiteral("no")});
    return rows;
}

void MeasurementView::exportToExcel()
{
    TableExport::save(TableExport::html(TableExport::columnTitles(*m_model), exportRows()));
}

void MeasurementView::print(QObject *sender)
{
    PrintMeasurement layout;
    layout.setTitle(tr("List of Units"));
    layout.setMeasurements(QList<const Measurement *>(m_measurements.begin(), m_measurements.end()));
    layout.print(sender);
}
