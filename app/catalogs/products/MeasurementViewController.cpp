#include "MeasurementViewController.h"

#include "Connector.h"
#include "Constants.h"
#include "Measurement.h"
#include "MeasurementEditor.h"
#include "MeasurementView.h"
#include "NameOrder.h"
#include "NotificationCenter.h"

MeasurementViewController::MeasurementViewController(QObject *parent) : CatalogController(parent)
{
    m_otherWrites = notificationCenter().observe(
        MeasurementsChangedNotificationForSelf, [this](const Notification &notification) {
            auto *writer = qobject_cast<MeasurementViewController *>(notification.object);
            if (writer && writer != this)
                prepareMeasurements();
        });
}

MeasurementViewController::~MeasurementViewController() = default;

void MeasurementViewController::setView(MeasurementView *view)
{
    m_view = view;
    setPopoverParent(view);
}

void MeasurementViewController::setPopoverParent(QWidget *parent)
{
    m_popoverParent = parent;
}

MeasurementEditor *MeasurementViewController::ensureEditor()
{
    if (!m_editor) {
        m_editor = new MeasurementEditor(m_popoverParent);
        connect(m_editor, &CatalogEditor::okPressed, this, &MeasurementViewController::writeMeasurement);
        connect(m_editor, &CatalogEditor::cancelled, this,
                &MeasurementViewController::cancelMeasurementPopover);
    }
    return m_editor;
}

void MeasurementViewController::addMeasurement(QWidget *sender)
{
    ensureEditor()->openFor(std::make_unique<Measurement>(), tr("Add New Unit"), sender);
}

void MeasurementViewController::editMeasurement(const Measurement *unit, QWidget *viewport,
                                                const QRect &rowRect)
{
    if (!unit)
        return;
    std::unique_ptr<Measurement> stored = connector().get<Measurement>(unit->id());
    if (stored)
        ensureEditor()->openForRow(std::move(stored), tr("Edit Unit"), viewport, rowRect);
}

void MeasurementViewController::writeMeasurement(QObject *record)
{
    Write write;
    write.stored = [this](QObject &stored, bool inserted) {
        prepareMeasurements();
        postNotification(inserted ? stored.property("name").toString() : QString(),
                         inserted ? stored.property("id").toLongLong() : 0);
        notificationCenter().post(MeasurementsChangedNotificationForSelf, this);
    };
    write.reloadAfterRollback = [this] { prepareMeasurements(); };
    writeRecord(*record, write);
    m_editor->close();
}

void MeasurementViewController::cancelMeasurementPopover()
{
    notificationCenter().post(MeasurementsAddCanceledNotification, this);
}

bool MeasurementViewController::updateMeasurement(Measurement &unit)
{
    Write write;
    write.stored = [this](QObject &, bool) { postNotification(QString(), 0); };
    write.reloadAfterRollback = [this] { prepareMeasurements(); };
    return unit.id() != 0 && writeRecord(unit, write);
}

void MeasurementViewController::postNotification(const QString &insertedName, qint64 insertedID)
{
    QVariantMap info;
    if (!insertedName.isNull())
        info.insert(QStringLiteral("name"), insertedName);
    if (insertedID != 0)
        info.insert(QStringLiteral("id"), insertedID);
    notificationCenter().post(MeasurementsChangedNotification, nullptr, info);
}

void MeasurementViewController::prepareMeasurements()
{
    std::vector<std::unique_ptr<Measurement>> read = connector().freeSQL<Measurement>();
    QList<Measurement *> list;
    for (const auto &unit : read)
        list.append(unit.get());
    NameOrder::stableSortByName(list, [](const Measurement *unit) { return unit->name(); });
    // The page lets go of the old records before they are deleted.
    if (m_view)
        m_view->setMeasurements(list);
    m_records = std::move(read);
}
