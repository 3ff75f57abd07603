#pragma once

#include "RecordCells.h"

#include <QAbstractTableModel>

#include <functional>

// A flat list of records as a Qt table model (job positions, employees, accounts, units...).
// The model does not own the records: whoever loads them keeps them alive until the next
// setRecords. Columns and roles: RecordColumn, RecordItemRole.
class RecordListItemModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit RecordListItemModel(QList<RecordColumn> columns, QObject *parent = nullptr);

    // Replaces every row (a model reset).
    void setRecords(const QList<QObject *> &records);
    const QList<QObject *> &records() const { return m_records; }
    // Re-reads the list after the records were reordered in place (`records` given anew),
    // keeping selections and other persistent indexes on their records.
    void reorder(const QList<QObject *> &records);
    // Redraws the row of that record.
    void refreshRecord(const QObject *record);

    QObject *recordAt(const QModelIndex &index) const;
    QModelIndex indexOf(const QObject *record, int column = 0) const;
    const RecordCells &cells() const { return m_cells; }

    // Header clicks arrive here (QTreeView/QTableView sortingEnabled); the handler reorders
    // the records and hands them back through reorder().
    void setSortHandler(std::function<void(const QString &identifier, Qt::SortOrder order)> handler);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    RecordCells m_cells;
    QList<QObject *> m_records;
    std::function<void(const QString &, Qt::SortOrder)> m_sortHandler;
};
