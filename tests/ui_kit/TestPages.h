#pragma once

#include "BaseView.h"
#include "CustomTabViewDelegateProtocol.h"

#include <QList>
#include <QPair>

// A page that counts what the tab control sends it.
class CountingPage : public BaseView
{
public:
    explicit CountingPage(bool canExport = false, QString kind = {}, qint64 docId = 0)
        : m_exports(canExport), m_kind(std::move(kind)), m_docId(docId)
    {}

    bool canExportToExcel() const override { return m_exports; }
    void exportToExcel() override { ++exports; }
    void print(QObject *) override { ++prints; }
    QString documentKind() const override { return m_kind; }
    qint64 documentId() const override { return m_docId; }

    int exports = 0;
    int prints = 0;

private:
    bool m_exports;
    QString m_kind;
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
