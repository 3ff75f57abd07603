#include "MeasurementViewController.h"

#include "Constants.h"
#include "Measurement.h"
#include "NotificationCenter.h"

MeasurementViewController::MeasurementViewController(QObject *parent)
    : ListCatalogController(Measurement::staticMetaObject, parent)
{
    setChangeNotification(MeasurementsChangedNotification, {QStringLiteral("name"), QStringLiteral("id")});
    setSortText(QStringLiteral("shorthand"),
                [](const QObject &unit) { return static_cast<const Measurement &>(unit).shorthand(); });
    m_otherWrites = notificationCenter().observe(
        MeasurementsChangedNotificationForSelf, [this](const Notification &notification) {
            auto *writer = qobject_cast<MeasurementViewController *>(notification.object);
            if (writer && writer != this)
                load();
        });
}

void MeasurementViewController::setView(MeasurementView *view)
{
    setListPage(view);
    setPopoverParent(view);
    editor();
}

MeasurementEditor *MeasurementViewController::editor()
{
    if (!listEditor())
        setEditor(new MeasurementEditor(m_popoverParent), tr("Add New Unit"), tr("Edit Unit"));
    return static_cast<MeasurementEditor *>(listEditor());
}

void MeasurementViewController::announce(QObject &written, bool inserted)
{
    ListCatalogController::announce(written, inserted);
    notificationCenter().post(MeasurementsChangedNotificationForSelf, this);
}

void MeasurementViewController::editorCancelled()
{
    notificationCenter().post(MeasurementsAddCanceledNotification, this);
}
