#pragma once

#include "BaseView.h"
#include "CustomTabViewDelegateProtocol.h"

#include <QList>
#include <QPair>

// A page that counts what the tab control sends it.
class CountingPage : public BaseView
{
public:
    explicit CountingPage(bool canExport = false, DocType::Family family = DocType::Family::None,
                          qint64 docId = 0)
        : m_exports(canExport), m_family(family), m_docId(docId)
    {}

    bool canExportToExcel() const override { return m_exports; }
    void exportToExcel() override { ++exports; }
    void print(QObject *) override { ++prints; }
    DocType::Family documentFamily() const override { return m_family; }
    qint64 documentId() const override { return m_docId; }

    int exports = 0;
    int prints = 0;

private:
    bool m_exports;
    DocType::Family m_family;
    qint64 m_docId;
};

// Records each removedPageAtIndex with the indexes the pages carried at that moment.
class RecordingDelegate : public CustomTabViewDelegateProtocol
{
public:
    void removedPageAtIndex(int position) override
    {
        QList<qint64> indexes;
        for (const BaseView *page : watched)
            indexes.append(page->index());
        calls.append({position, indexes});
    }

    QList<const BaseView *> watched;
    QList<QPair<int, QList<qint64>>> calls;
};
