#pragma once

#include "CatalogController.h"
#include "CatalogEditor.h"
#include "ListCatalogPage.h"

#include <QHash>
#include <QPointer>
#include <QRect>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>
class QWidget;

// Base of the flat catalogs (one list of one record class, no groups). It owns the routine
// every such page shares: read every record, own it and show it in the program's one name
// order; sort by the page's header; open its editor for a new record or for a fresh read of a
// listed one; write what the editor gives back (write, reload, announce, close, see
// CatalogController::writeRecord); store a check box of the page at once and put the mark back
// when the write was refused. A catalog configures it (editor, titles, notification, sort
// keys) and overrides the hooks for its own rules.
class ListCatalogController : public CatalogController
{
    Q_OBJECT

public:
    using SortText = std::function<QString(const QObject &record)>;
    using SortLess = std::function<bool(const QObject &a, const QObject &b)>;

    explicit ListCatalogController(const QMetaObject &recordClass, QObject *parent = nullptr);
    // The page may outlive the controller: it lets go of the records that go with it.
    ~ListCatalogController() override;

    ListCatalogPage *listPage() const { return m_page; }
    // The page shows this controller's records and sends add, edit, sort and marks here.
    void setListPage(ListCatalogPage *page);
    CatalogEditor *listEditor() const { return m_editor; }

    // The records in display order (owned here until the next load).
    const QList<QObject *> &records() const { return m_list; }
    template <class T> QList<T *> recordsAs() const
    {
        QList<T *> typed;
        typed.reserve(m_list.size());
        for (QObject *record : m_list)
            typed.append(static_cast<T *>(record));
        return typed;
    }

    // Reads every record, links it (linkRecords) and shows the list in name order.
    virtual void load();
    // Orders the records by a sort key (an unknown key by name; descending reverses the
    // ascending order) and shows them in that order.
    virtual void sortRecords(const QString &key, bool ascending);
    // Opens the editor for a new record under the anchor.
    void add(QWidget *anchor);
    // Opens the editor for a fresh read of a listed record under its row, never the page's own.
    void edit(const QObject *record, const QRect &rowRect);
    // A check box of the page: `property` set, the record stored in its own transaction (the
    // mark notification posted), the mark put back when refused. True when stored.
    bool storeMark(QObject &record, const char *property, bool on);

protected:
    // For rows another object owns and orders (the rate book): shows them as the list, afresh
    // or keeping the selection.
    void showList(const QList<QObject *> &records, bool keepSelection);
    // The editor (its popover belongs to whoever made it) and the titles it opens with.
    void setEditor(CatalogEditor *editor, const QString &addTitle, const QString &editTitle);
    // Posted after every editor write, with the `insertedKeys` of the record in the details
    // after an insert; "" posts nothing.
    void setChangeNotification(const QString &name, const QStringList &insertedKeys = {});
    void setSortText(const QString &key, SortText text);
    void setSortLess(const QString &key, SortLess less);

    // The record the add opens with: a new instance of the class.
    virtual std::unique_ptr<QObject> newRecord() const;
    // After a read, before the sort: relations the list shows (a type, a position...).
    virtual void linkRecords(const QList<QObject *> &) {}
    // Before the editor opens on a new record or a fresh read.
    virtual void prepareEdited(QObject &, bool /*isNew*/) {}
    // Before an editor write: the catalog's checks and hooks. False keeps the editor open
    // and writes nothing.
    virtual bool prepareWrite(QObject &, Write &) { return true; }
    // After a stored editor write, inside its transaction: the change notification.
    virtual void announce(QObject &written, bool inserted);
    // What a stored check box posts: the change notification by default.
    virtual QString markNotification() const { return m_changeNotification; }
    // The editor's Cancel.
    virtual void editorCancelled() {}

private:
    void writeEdited(QObject *record);
    void sortList(const QString &key, bool ascending);

    const QMetaObject &m_recordClass;
    QPointer<ListCatalogPage> m_page;
    QPointer<CatalogEditor> m_editor;
    QString m_addTitle;
    QString m_editTitle;
    QString m_changeNotification;
    QStringList m_insertedKeys;
    QHash<QString, SortText> m_sortTexts;
    QHash<QString, SortLess> m_sortLess;
    std::vector<std::unique_ptr<QObject>> m_records;
    QList<QObject *> m_list;
};
