#include "ListCatalogController.h"

#include "CatalogEditor.h"
#include "CatalogOutline.h"
#include "ListCatalogPage.h"

#include <Connector.h>
#include <KeyValue.h>
#include <NameOrder.h>
#include <NotificationCenter.h>

#include <algorithm>

ListCatalogController::ListCatalogController(const QMetaObject &recordClass, QObject *parent)
    : CatalogController(parent), m_recordClass(recordClass)
{
    setSortText(QStringLiteral("name"),
                [](const QObject &record) { return record.property("name").toString(); });
}

ListCatalogController::~ListCatalogController()
{
    if (m_page)
        m_page->showRecords({});
}

void ListCatalogController::setListPage(ListCatalogPage *page)
{
    m_page = page;
    if (m_page)
        m_page->setListController(this);
}

void ListCatalogController::setEditor(CatalogEditor *editor, const QString &addTitle,
                                      const QString &editTitle)
{
    m_editor = editor;
    m_addTitle = addTitle;
    m_editTitle = editTitle;
    connect(editor, &CatalogEditor::okPressed, this, &ListCatalogController::writeEdited);
    connect(editor, &CatalogEditor::cancelled, this, &ListCatalogController::editorCancelled);
}

void ListCatalogController::setChangeNotification(const QString &name, const QStringList &insertedKeys)
{
    m_changeNotification = name;
    m_insertedKeys = insertedKeys;
}

void ListCatalogController::setSortText(const QString &key, SortText text)
{
    m_sortTexts.insert(key, std::move(text));
}

void ListCatalogController::setSortLess(const QString &key, SortLess less)
{
    m_sortLess.insert(key, std::move(less));
}

void ListCatalogController::load()
{
    std::vector<std::unique_ptr<QObject>> read = connector().freeSQL(m_recordClass);
    m_list.clear();
    for (const auto &record : read)
        m_list.append(record.get());
    linkRecords(m_list);
    sortList(QStringLiteral("name"), true);
    // The page lets go of the old records before they are deleted.
    if (m_page)
        m_page->showRecords(m_list);
    m_records = std::move(read);
}

void ListCatalogController::sortRecords(const QString &key, bool ascending)
{
    sortList(key, ascending);
    if (m_page)
        m_page->reorderRecords(m_list);
}

void ListCatalogController::showList(const QList<QObject *> &records, bool keepSelection)
{
    m_list = records;
    if (!m_page)
        return;
    if (keepSelection)
        m_page->reorderRecords(m_list);
    else
        m_page->showRecords(m_list);
}

void ListCatalogController::sortList(const QString &key, bool ascending)
{
    if (const auto less = m_sortLess.constFind(key); less != m_sortLess.cend()) {
        const SortLess &before = less.value();
        std::stable_sort(m_list.begin(), m_list.end(),
                         [&before](const QObject *a, const QObject *b) { return before(*a, *b); });
    } else {
        auto found = m_sortTexts.constFind(key);
        if (found == m_sortTexts.cend())
            found = m_sortTexts.constFind(QStringLiteral("name"));
        const SortText &text = found.value();
        NameOrder::stableSortByName(m_list, [&text](const QObject *record) { return text(*record); });
    }
    if (!ascending)
        std::reverse(m_list.begin(), m_list.end());
}

std::unique_ptr<QObject> ListCatalogController::newRecord() const
{
    return std::unique_ptr<QObject>(KeyValue::newInstance(m_recordClass));
}

void ListCatalogController::add(QWidget *anchor)
{
    std::unique_ptr<QObject> record = newRecord();
    if (!record || !m_editor)
        return;
    prepareEdited(*record, true);
    m_editor->openFor(std::move(record), m_addTitle, anchor);
}

void ListCatalogController::edit(const QObject *record, const QRect &rowRect)
{
    if (!record || !m_page || !m_editor)
        return;
    std::unique_ptr<QObject> stored = connector().get(m_recordClass, record->property("id").toLongLong());
    if (!stored)
        return;
    prepareEdited(*stored, false);
    m_editor->openForRow(std::move(stored), m_editTitle, m_page->outlineView()->viewport(), rowRect);
}

void ListCatalogController::writeEdited(QObject *record)
{
    if (!record)
        return;
    Write write;
    if (!prepareWrite(*record, write))
        return;
    write.stored = [this](QObject &written, bool inserted) {
        load();
        announce(written, inserted);
    };
    write.reloadAfterRollback = [this] { load(); };
    writeFromEditor(*m_editor, write);
}

void ListCatalogController::announce(QObject &written, bool inserted)
{
    if (m_changeNotification.isEmpty())
        return;
    QVariantMap details;
    if (inserted) {
        for (const QString &key : std::as_const(m_insertedKeys))
            details.insert(key, written.property(key.toUtf8().constData()));
    }
    notificationCenter().post(m_changeNotification, nullptr, details);
}

bool ListCatalogController::storeMark(QObject &record, const char *property, bool on)
{
    // A refused store reloads the list from storage, which may delete this record.
    const QPointer<QObject> guard(&record);
    record.setProperty(property, on);
    if (updateRecord(record, {QString::fromLatin1(property)}, markNotification(), [this] { load(); }))
        return true;
    if (guard)
        record.setProperty(property, !on);
    return false;
}
