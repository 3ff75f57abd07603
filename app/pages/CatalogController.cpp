#include "CatalogController.h"

#include "PostingOwned.h"
#include <AlertPresenter.h>
#include <Connector.h>
#include <NotificationCenter.h>
#include <StoreTransaction.h>

#include <QCoreApplication>

CatalogController::CatalogController(QObject *parent) : ModelController(parent) {}

Connector &CatalogController::connector() const
{
    return shell().connector();
}

NotificationCenter &CatalogController::notificationCenter() const
{
    return NotificationCenter::defaultCenter();
}

bool CatalogController::hasRequiredName(const QObject &record)
{
    const QVariant name = record.property("name");
    return !name.isValid() || !name.toString().trimmed().isEmpty();
}

QString CatalogController::requiredNameText()
{
    return QCoreApplication::translate("CatalogEditor", "Field 'Name' is required!");
}

CatalogController::Write CatalogController::Write::reloading(const std::function<void()> &reload,
                                                             const std::function<void()> &announce)
{
    Write write;
    write.stored = [reload, announce](QObject &, bool) {
        reload();
        announce();
    };
    write.reloadAfterRollback = reload;
    return write;
}

bool CatalogController::writeRecord(QObject &record, const Write &write)
{
    if (!hasRequiredName(record))
        return false;
    StoreTransaction transaction(connector(), write.reloadAfterRollback);
    if (!transaction.isOpen())
        return refuseWrite();
    if (!write.postingOwned.isEmpty() &&
        !PostingOwned::keepStored(connector(), record, write.postingOwned.constData()))
        return false;
    if (write.beforeWrite && !write.beforeWrite(record))
        return false;
    const bool inserted = record.property("id").toLongLong() == 0;
    const int result = inserted ? connector().insert(record) : connector().update(record);
    if (result != 1)
        return refuseWrite();
    if (write.stored)
        write.stored(record, inserted);
    return transaction.commit() || refuseWrite();
}

// A write that was not stored says why, in the words of its cause.
bool CatalogController::refuseWrite()
{
    AlertPresenter::current().runModal(
        AlertRequest::notice(tr("The changes were not stored."), connector().writeFailureText()));
    return false;
}

bool CatalogController::updateRecord(QObject &record, const QString &notification,
                                     const std::function<void()> &reloadAfterRollback)
{
    Write write;
    write.stored = [this, notification](QObject &, bool) {
        if (!notification.isEmpty())
            notificationCenter().post(notification);
    };
    write.reloadAfterRollback = reloadAfterRollback;
    if (record.property("id").toLongLong() == 0)
        return false;
    return writeRecord(record, write);
}
