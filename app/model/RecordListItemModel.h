#pragma once

#include "RecordTreeItemModel.h"

// A flat list of records (job positions, employees, accounts, units...): a record tree without
// children, so list and tree pages share one outline, one set of roles, drags and the guard
// against indexes from before a reset. The model does not own the records: whoever loads them
// keeps them alive until the next setRecords.
class RecordListItemModel : public RecordTreeItemModel
{
    Q_OBJECT

public:
    explicit RecordListItemModel(QList<RecordColumn> columns, QObject *parent = nullptr);

    // Replaces every row (a model reset).
    void setRecords(const QList<QObject *> &records) { setRoots(records); }
    QList<QObject *> records() const { return roots(); }
    // Re-reads the list after the records were reordered in place (`records` given anew),
    // keeping selections and other persistent indexes on their records.
    void reorder(const QList<QObject *> &records) { refresh(records); }
};
