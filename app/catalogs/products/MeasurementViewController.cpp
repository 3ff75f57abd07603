#include "MeasurementViewController.h"

#include "Connector.h"
#include "Constants.h"
#include "EditorPopover.h"
#include "Measurement.h"
#include "MeasurementView.h"
#include "NameOrder.h"
#include "NotificationCenter.h"
#include "StoreTransaction.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

MeasurementViewController::MeasurementViewController(QObject *parent) : ModelController(parent)
{
    buildPopover();
    m_otherWrites = NotificationCenter::defaultCenter().observe(
        MeasurementsChangedNotificationForSelf, [this](const Notification &notification) {
            if (qobject_cast<MeasurementViewController *>(notification.object) && notification.object != this)
                prepareMeasurements();
        });
}

MeasurementViewController::~MeasurementViewController()
{
    delete m_popover.data();
}

void MeasurementViewController::setView(MeasurementView *view)
{
    m_view = view;
}

void MeasurementViewController::buildPopover()
{
    m_popover = new EditorPopover;
    m_name = new QLineEdit;
    m_name->setObjectName(QStringLiteral("measurementName"));
    m_shortName = new QLineEdit;
    m_shortName->setObjectName(QStringLiteral("measurementShortName"));
    m_popover->addRow(tr("Name"), m_name);
    m_popover->addRow(tr("Short name"), m_shortName);
    connect(m_name, &QLineEdit::editingFinished, this, &MeasurementViewController::checkName);
    connect(m_popover, &EditorPopover::okClicked, this, &MeasurementViewController::writeMeasurement);
    connect(m_popover, &EditorPopover::cancelClicked, m_popover, &Popover::reject);
    connect(m_popover, &Popover::rejected, this, &MeasurementViewController::cancelMeasurementPopover);
}

void MeasurementViewController::checkName()
{
    m_popover->checkName(m_name->text());
}

void MeasurementViewController::bindFields()
{
    m_name->setText(m_focusedObject->name());
    m_shortName->setText(m_focusedObject->shorthand());
    checkName();
}

void MeasurementViewController::addMeasurement(QWidget *sender)
{
    m_newRecord = std::make_unique<Measurement>();
    m_focusedObject = m_newRecord.get();
    m_popover->title()->setText(tr("Add New Unit"));
    bindFields();
    m_popover->showUnder(sender);
}

void MeasurementViewController::editMeasurement()
{
    Measurement *unit = m_view ? m_view->selectedMeasurement() : nullptr;
    if (!unit)
        return;
    m_focusedObject = unit;
    m_popover->title()->setText(tr("Edit Unit"));
    bindFields();
    m_popover->showUnder(m_view->anchorForSelectedRow());
}

void MeasurementViewController::writeMeasurement()
{
    if (!m_focusedObject || !m_popover->checkName(m_name->text()))
        return;
    m_focusedObject->setName(m_name->text());
    m_focusedObject->setShorthand(m_shortName->text());
    const bool inserting = m_focusedObject->id() == 0;
    {
        Connector &connector = shell().connector();
        // A write that is not stored leaves the list as storage has it.
        StoreTransaction transaction(connector, [this] { prepareMeasurements(); });
        const bool stored =
            (inserting ? connector.insert(*m_focusedObject) : connector.update(*m_focusedObject)) == 1;
        if (stored) {
            const QString name = m_focusedObject->name();
            prepareMeasurements();
            postNotification(inserting ? name : QString());
            NotificationCenter::defaultCenter().post(MeasurementsChangedNotificationForSelf, this);
            (void)transaction.commit();
        }
    }
    m_focusedObject = nullptr;
    m_newRecord.reset();
    m_popover->clearWarning();
    m_popover->accept();
}

void MeasurementViewController::cancelMeasurementPopover()
{
    m_focusedObject = nullptr;
    m_newRecord.reset();
    m_popover->clearWarning();
    NotificationCenter::defaultCenter().post(MeasurementsAddCanceledNotification, this);
}

bool MeasurementViewController::updateMeasurement(Measurement &unit)
{
    StoreTransaction transaction(shell().connector());
    if (shell().connector().update(unit) != 1)
        return false;
    postNotification(QString());
    return transaction.commit();
}

void MeasurementViewController::postNotification(const QString &insertedName)
{
    QVariantMap info;
    if (!insertedName.isNull())
        info.insert(QStringLiteral("name"), insertedName);
    NotificationCenter::defaultCenter().post(MeasurementsChangedNotification, nullptr, info);
}

void MeasurementViewController::prepareMeasurements()
{
    std::vector<std::unique_ptr<Measurement>> read = shell().connector().freeSQL<Measurement>();
    QList<Measurement *> list;
    for (const auto &unit : read)
        list.append(unit.get());
    NameOrder::stableSortByName(list, [](const Measurement *unit) { return unit->name(); });
    // The edited record stays alive while its popover is open.
    if (m_focusedObject && m_focusedObject != m_newRecord.get())
        m_focusedObject = nullptr;
    if (m_view)
        m_view->setMeasurements(list);
    m_records = std::move(read);
}
