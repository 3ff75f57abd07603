#pragma once

#include "RecordColumn.h"

#include <QList>
#include <QPointer>
#include <QVariant>

class QObject;

// What the record item models share: the cells of a row of records by column and role.
class RecordCells
{
public:
    explicit RecordCells(QList<RecordColumn> columns = {});

    int count() const { return static_cast<int>(m_columns.size()); }
    const RecordColumn &column(int index) const { return m_columns.at(index); }
    // The index of the column with that identifier, or -1.
    int indexOf(const QString &identifier) const;

    QVariant data(const QObject &record, int column, int role) const;
    Qt::ItemFlags flags(int column) const;
    // Hands a new value (Qt::EditRole, RecordItemRole::Value or Qt::CheckStateRole) to an
    // editable column; false when nothing was taken.
    bool setData(QObject &record, int column, const QVariant &value, int role) const;
    // setData, then `redraw(record)` whether the value was kept or not (a refused value may
    // have been put back), unless the edit's own reload deleted the record.
    template <class Redraw>
    bool edit(QObject &record, int column, const QVariant &value, int role, Redraw redraw) const
    {
        const QPointer<QObject> guard(&record);
        const bool kept = setData(record, column, value, role);
        if (guard)
            redraw(guard.data());
        return kept;
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const;

    // The cell's raw value: a check box gives 1 or 0.
    QVariant value(const QObject &record, int column) const;
    // The cell's text as shown.
    QString text(const QObject &record, int column) const;

private:
    QList<RecordColumn> m_columns;
};
