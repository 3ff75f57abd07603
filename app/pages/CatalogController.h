#pragma once

#include "ModelController.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class CatalogEditor;
class Connector;
class NotificationCenter;
class QObject;

// Base of the catalog controllers: the connector they read and write, and the one write
// pattern of every catalog. A write runs in a StoreTransaction: the stored row checked (another
// window or process may have changed or deleted it), insert (id 0) or update, then, still inside
// the transaction, the controller's reloads and its change notification, then COMMIT; any failure
// rolls back and reloads from storage, so the page never shows what was not stored.
class CatalogController : public ModelController
{
    Q_OBJECT

public:
    // Where a regrouping puts a record: the group or parent record it goes under (nullptr: the
    // top level), and the words that refuse the write when that one was deleted elsewhere.
    struct Parent
    {
        const QObject *record = nullptr;
        QString deletedText;
    };

    using Refusal = std::function<QString(const QObject &record, const QObject *stored)>;

    struct Write
    {
        // The `inner…` property posting owns on the record (a balance, a base cost): put back
        // as stored inside the transaction, before the write (see PostingOwned). Empty when
        // nothing is owned or the user unlocked its field through "Proceed".
        QByteArray postingOwned;
        // The row as the editor read it: a stored row that differs from it (but for what
        // posting owns) was changed elsewhere and is not written over. Null: only a record
        // deleted elsewhere is refused.
        const QObject *known = nullptr;
        // The properties an update writes, when the page changed only these in place (a mark,
        // a regrouping): the other columns keep what is stored, so a page's older copy never
        // undoes a posting or another window's edit. Empty: every mapped column.
        QStringList fields;
        // A regrouping's new parent: checked to be stored still, since a row stored under a
        // deleted id is in no tree and no page shows it.
        Parent parent;
        // Inside the transaction, before the write: puts back what posting owns (a locked
        // balance re-read as stored). False refuses the write.
        std::function<bool(QObject &record)> beforeWrite;
        // Inside the transaction, after the stored-row checks: a rule of the catalog on what
        // the write would store, given the row as stored now (nullptr for a new record). Words
        // refuse the write and are said; "" lets it go on.
        Refusal refusal;
        // After the write, before COMMIT: reloads and the change notification.
        std::function<void(QObject &record, bool inserted)> stored;
        // After a ROLLBACK: reads the catalog again from storage.
        std::function<void()> reloadAfterRollback;

        // The write of a catalog's editor: `reload` after the write, then `announce`; `reload`
        // again after a rollback.
        static Write reloading(const std::function<void()> &reload, const std::function<void()> &announce);
    };

    explicit CatalogController(QObject *parent = nullptr);

    // The shell's connector.
    Connector &connector() const;
    // The centre the controller posts on and observes (the default centre).
    NotificationCenter &notificationCenter() const;

    // Stores one record by the write pattern. A record whose "name" is "" is refused before
    // anything is written; a write that is not stored says why in an alert. True when stored.
    bool writeRecord(QObject &record, const Write &write);
    // Writes the record an editor holds, checked against the row it read, and finishes the
    // editor's write: it closes only when stored, so a refused edit stays on screen.
    bool writeFromEditor(CatalogEditor &editor, Write write);
    // Inside the caller's transaction: the stored-row check (the record's and its new parent's),
    // `refusal`, what posting owns put back, `beforeWrite`, then insert or update. False when not stored,
    // with `why` (the words of a deletion or change elsewhere, of `refusal`, or the connector's cause) unless
    // `beforeWrite` refused.
    static bool store(Connector &connector, QObject &record, const Write &write, QString &why);
    // Stores what the page changed in place on a stored record (a hidden mark, a regrouping):
    // only the columns of `fields`, in a transaction of its own; a record deleted elsewhere is
    // refused in words, and so is a regrouping under a `parent` deleted elsewhere. `notification`
    // (when given) is posted before COMMIT, `reloadAfterRollback` runs after a failure.
    bool updateRecord(QObject &record, const QStringList &fields, const QString &notification,
                      const std::function<void()> &reloadAfterRollback, const Parent &parent);
    bool updateRecord(QObject &record, const QStringList &fields, const QString &notification,
                      const std::function<void()> &reloadAfterRollback);

    // False for a record with a "name" property holding "" (blanks pass).
    static bool hasRequiredName(const QObject &record);

protected:
    // Says why a write was not stored (`why`, else the connector's cause); false.
    bool refuseWrite(const QString &why = {});

private:
    // "" when the parent is stored (or the record goes to the top level); else why not.
    static QString parentRefusal(Connector &connector, const Parent &parent);
};
