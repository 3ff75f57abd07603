#include "RecordListItemModel.h"

RecordListItemModel::RecordListItemModel(QList<RecordColumn> columns, QObject *parent)
    : QAbstractTableModel(parent), m_cells(std::move(columns))
{}

void RecordListItemModel::setRecords(const QList<QObject *> &records)
{
    beginResetModel();
    m_records = records;
    endResetModel();
}

void RecordListItemModel::reorder(const QList<QObject *> &records)
{
    emit layoutAboutToBeChanged();
    const QModelIndexList before = persistentIndexList();
    QList<QPair<QObject *, int>> keys;
    for (const QModelIndex &index : before)
        keys.append({recordAt(index), index.column()});
    m_records = records;
    QModelIndexList after;
    for (const auto &key : keys)
        after.append(indexOf(key.first, key.second));
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

void RecordListItemModel::refreshRecord(const QObject *record)
{
    const QModelIndex first = indexOf(record, 0);
    if (first.isValid())
        emit dataChanged(first, index(first.row(), columnCount() - 1));
}

QObject *RecordListItemModel::recordAt(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this || index.row() >= m_records.size())
        return nullptr;
    return m_records.at(index.row());
}

QModelIndex RecordListItemModel::indexOf(const QObject *record, int column) const
{
    const qsizetype row = record ? m_records.indexOf(const_cast<QObject *>(record)) : -1;
    if (row < 0 || column < 0 || column >= columnCount())
        return {};
    return index(static_cast<int>(row), column);
}

void RecordListItemModel::setSortHandler(std::function<void(const QString &, Qt::SortOrder)> handler)
{
    m_sortHandler = std::move(handler);
}

int RecordListItemModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_records.size());
}

int RecordListItemModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_cells.count();
}

QVariant RecordListItemModel::data(const QModelIndex &index, int role) const
{
    const QObject *record = recordAt(index);
    return record ? m_cells.data(*record, index.column(), role) : QVariant();
}

bool RecordListItemModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    QObject *record = recordAt(index);
    return record && m_cells.edit(*record, index.column(), value, role,
                                  [this](const QObject *edited) { refreshRecord(edited); });
}

Qt::ItemFlags RecordListItemModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? m_cells.flags(index.column()) : Qt::NoItemFlags;
}

QVariant RecordListItemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return m_cells.headerData(section, orientation, role);
}

void RecordListItemModel::sort(int column, Qt::SortOrder order)
{
    if (m_sortHandler && column >= 0 && column < m_cells.count())
        m_sortHandler(m_cells.column(column).identifier, order);
}
