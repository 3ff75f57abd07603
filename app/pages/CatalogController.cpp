#include "CatalogController.h"

#include "CatalogEditor.h"
#include "PostingOwned.h"
#include <AlertPresenter.h>
#include <Connector.h>
#include <NotificationCenter.h>
#include <StoreTransaction.h>
#include <StoredRecord.h>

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
    // A refused write ends (and the page reloads) before its alert: the page shows what is
    // stored while the alert is read, and no write lock is held meanwhile.
    StoreTransaction transaction(connector(), write.reloadAfterRollback);
    if (!transaction.isOpen()) {
        transaction.rollback();
        return refuseWrite();
    }
    const bool inserted = record.property("id").toLongLong() == 0;
    QString why;
    if (!store(connector(), record, write, why)) {
        transaction.rollback();
        return why.isEmpty() ? false : refuseWrite(why);
    }
    if (write.stored)
        write.stored(record, inserted);
    return transaction.commit() || refuseWrite();
}

bool CatalogController::store(Connector &connector, QObject &record, const Write &write, QString &why)
{
    const QByteArray &owned = write.postingOwned;
    std::unique_ptr<QObject> stored;
    why = StoredRecord::refusal(connector, record, write.known,
                                owned.isEmpty() ? QStringList() : QStringList{PostingOwned::columnOf(owned)},
                                &stored);
    if (why.isEmpty())
        why = parentRefusal(connector, write.parent);
    if (why.isEmpty() && write.refusal)
        why = write.refusal(record, stored.get());
    if (!why.isEmpty())
        return false;
    if (stored && !owned.isEmpty())
        record.setProperty(owned.constData(), stored->property(owned.constData()));
    if (write.beforeWrite && !write.beforeWrite(record))
        return false;
    const bool inserted = record.property("id").toLongLong() == 0;
    const int written = inserted                 ? connector.insert(record)
                        : write.fields.isEmpty() ? connector.update(record)
                                                 : connector.updateFields(record, write.fields);
    if (written == 1)
        return true;
    why = connector.writeFailureText();
    return false;
}

QString CatalogController::parentRefusal(Connector &connector, const Parent &parent)
{
    if (!parent.record)
        return {};
    const std::unique_ptr<QObject> row = StoredRecord::read(connector, *parent.record);
    if (connector.readFailed())
        return connector.readFailureText();
    return row ? QString() : parent.deletedText;
}

bool CatalogController::writeFromEditor(CatalogEditor &editor, Write write)
{
    if (!editor.record())
        return false;
    write.known = editor.readRow();
    const bool stored = writeRecord(*editor.record(), write);
    editor.finishWrite(stored);
    return stored;
}

// A write that was not stored says why: the words of its cause.
bool CatalogController::refuseWrite(const QString &why)
{
    AlertPresenter::current().runModal(AlertRequest::notice(
        tr("The changes were not stored."), why.isEmpty() ? connector().writeFailureText() : why));
    return false;
}

bool CatalogController::updateRecord(QObject &record, const QStringList &fields, const QString &notification,
                                     const std::function<void()> &reloadAfterRollback, const Parent &parent)
{
    Write write;
    write.fields = fields;
    write.parent = parent;
    write.stored = [this, notification](QObject &, bool) {
        if (!notification.isEmpty())
            notificationCenter().post(notification);
    };
    write.reloadAfterRollback = reloadAfterRollback;
    if (record.property("id").toLongLong() == 0)
        return false;
    return writeRecord(record, write);
}

bool CatalogController::updateRecord(QObject &record, const QStringList &fields, const QString &notification,
                                     const std::function<void()> &reloadAfterRollback)
{
    return updateRecord(record, fields, notification, reloadAfterRollback, Parent());
}
