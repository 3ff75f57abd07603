#include "RecordTreeItemModel.h"

#include "RecordItemRole.h"
#include "TreeNodes.h"

#include <QMimeData>

#include <algorithm>

namespace {
const QString plainText = QStringLiteral("text/plain");

// An index's internal id: the build in the high half, the node's position in the low half.
quintptr internalId(quint32 build, qint32 position)
{
    return (static_cast<quintptr>(build) << 32) | static_cast<quint32>(position);
}
} // namespace

RecordTreeItemModel::RecordTreeItemModel(QList<RecordColumn> columns, ChildrenOf childrenOf, QObject *parent)
    : QAbstractItemModel(parent), m_cells(std::move(columns)), m_childrenOf(std::move(childrenOf)), m_nodes(1)
{}

RecordTreeItemModel::~RecordTreeItemModel() = default;

void RecordTreeItemModel::build(const QList<QObject *> &roots)
{
    ++m_build;
    const size_t previous = m_nodes.size();
    m_nodes.clear();
    m_nodes.reserve(previous);
    m_nodes.emplace_back();
    m_positions.clear();
    // A list grown from few rows to many would otherwise rehash as it fills.
    m_positions.reserve(std::max(static_cast<qsizetype>(previous), roots.size() + 1));
    appendChildren(0, roots);
    // Breadth first over the array itself: deep trees cannot exhaust the stack.
    for (size_t next = 1; next < m_nodes.size(); ++next) {
        if (m_childrenOf)
            appendChildren(static_cast<qint32>(next), m_childrenOf(*m_nodes[next].record));
    }
}

void RecordTreeItemModel::appendChildren(qint32 parent, const QList<QObject *> &records)
{
    const auto first = static_cast<qint32>(m_nodes.size());
    for (QObject *record : records) {
        if (!record)
            continue;
        // A record shows once: lists that form a cycle end. One look-up: a new key reads 0.
        const qsizetype known = m_positions.size();
        qint32 &position = m_positions[record];
        if (m_positions.size() == known)
            continue;
        position = static_cast<qint32>(m_nodes.size());
        m_nodes.push_back({record, parent, position - first, 0, 0});
    }
    Node &node = m_nodes[static_cast<size_t>(parent)];
    node.firstChild = first;
    node.childCount = static_cast<qint32>(m_nodes.size()) - first;
}

void RecordTreeItemModel::setRoots(const QList<QObject *> &roots)
{
    beginResetModel();
    build(roots);
    endResetModel();
}

QList<QObject *> RecordTreeItemModel::roots() const
{
    const Node &root = m_nodes.front();
    QList<QObject *> records;
    records.reserve(root.childCount);
    for (qint32 i = 0; i < root.childCount; ++i)
        records.append(m_nodes[static_cast<size_t>(root.firstChild + i)].record);
    return records;
}

void RecordTreeItemModel::refresh(const QList<QObject *> &roots)
{
    emit layoutAboutToBeChanged();
    const QModelIndexList before = persistentIndexList();
    QList<QPair<QObject *, int>> keys;
    keys.reserve(before.size());
    for (const QModelIndex &index : before)
        keys.append({recordAt(index), index.column()});
    build(roots);
    QModelIndexList after;
    after.reserve(keys.size());
    for (const auto &key : keys)
        after.append(indexOf(key.first, key.second));
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

void RecordTreeItemModel::refreshRecord(const QObject *record)
{
    const QModelIndex first = indexOf(record, 0);
    if (first.isValid())
        emit dataChanged(first, first.siblingAtColumn(columnCount() - 1));
}

const RecordTreeItemModel::Node *RecordTreeItemModel::nodeAt(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this)
        return nullptr;
    // A view may still hold an index from before a reset that an edit of its own caused (a
    // refused store reloads the catalog): such an index names no node any more.
    const quintptr id = index.internalId();
    const auto position = static_cast<qint32>(id & 0xffffffffu);
    if ((id >> 32) != m_build || position <= 0 || static_cast<size_t>(position) >= m_nodes.size())
        return nullptr;
    return &m_nodes[static_cast<size_t>(position)];
}

const RecordTreeItemModel::Node &RecordTreeItemModel::nodeOrRoot(const QModelIndex &index) const
{
    const Node *node = nodeAt(index);
    return node ? *node : m_nodes.front();
}

QModelIndex RecordTreeItemModel::indexAt(qint32 position, int column) const
{
    return createIndex(m_nodes[static_cast<size_t>(position)].row, column, internalId(m_build, position));
}

QObject *RecordTreeItemModel::recordAt(const QModelIndex &index) const
{
    const Node *node = nodeAt(index);
    return node ? node->record : nullptr;
}

QModelIndex RecordTreeItemModel::indexOf(const QObject *record, int column) const
{
    const qint32 position = m_positions.value(record, 0);
    if (position == 0 || column < 0 || column >= columnCount())
        return {};
    return indexAt(position, column);
}

QList<QObject *> RecordTreeItemModel::recordsDepthFirst() const
{
    QList<QObject *> records;
    records.reserve(static_cast<qsizetype>(m_nodes.size()) - 1);
    auto walk = [this, &records](auto &self, const Node &node) -> void {
        for (qint32 i = 0; i < node.childCount; ++i) {
            const Node &child = m_nodes[static_cast<size_t>(node.firstChild + i)];
            records.append(child.record);
            self(self, child);
        }
    };
    walk(walk, m_nodes.front());
    return records;
}

void RecordTreeItemModel::setGroupRowTest(std::function<bool(const QObject &)> isGroupRow)
{
    m_isGroupRow = std::move(isGroupRow);
}

void RecordTreeItemModel::setDragIdentifier(std::function<QString(const QObject &)> identifierOf)
{
    m_identifierOf = std::move(identifierOf);
}

void RecordTreeItemModel::setDropHandlers(DropCheck check, Drop drop)
{
    m_dropCheck = std::move(check);
    m_drop = std::move(drop);
}

void RecordTreeItemModel::setSortHandler(std::function<void(const QString &, Qt::SortOrder)> handler)
{
    m_sortHandler = std::move(handler);
}

QString RecordTreeItemModel::dragIdentifier(const QObject &record) const
{
    if (m_identifierOf)
        return m_identifierOf(record);
    return TreeNodes::draggingIdentifier(record, record.property("id").toLongLong());
}

QModelIndex RecordTreeItemModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!hasIndex(row, column, parent))
        return {};
    return indexAt(nodeOrRoot(parent).firstChild + row, column);
}

QModelIndex RecordTreeItemModel::parent(const QModelIndex &child) const
{
    const Node *node = nodeAt(child);
    if (!node || node->parent <= 0)
        return {};
    return indexAt(node->parent, 0);
}

int RecordTreeItemModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() && parent.column() != 0)
        return 0;
    return nodeOrRoot(parent).childCount;
}

int RecordTreeItemModel::columnCount(const QModelIndex &) const
{
    return m_cells.count();
}

bool RecordTreeItemModel::hasChildren(const QModelIndex &parent) const
{
    return rowCount(parent) > 0;
}

QVariant RecordTreeItemModel::data(const QModelIndex &index, int role) const
{
    const Node *node = nodeAt(index);
    if (!node)
        return {};
    if (role == roleNumber(RecordItemRole::GroupRow))
        return m_isGroupRow ? m_isGroupRow(*node->record) : node->childCount > 0;
    if (role == roleNumber(RecordItemRole::DragIdentifier))
        return dragIdentifier(*node->record);
    return m_cells.data(*node->record, index.column(), role);
}

bool RecordTreeItemModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    QObject *record = recordAt(index);
    return record && m_cells.edit(*record, index.column(), value, role,
                                  [this](const QObject *edited) { refreshRecord(edited); });
}

Qt::ItemFlags RecordTreeItemModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return m_dropCheck ? Qt::ItemIsDropEnabled : Qt::NoItemFlags;
    Qt::ItemFlags flags = m_cells.flags(index.column());
    if (m_dropCheck)
        flags |= Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    return flags;
}

QVariant RecordTreeItemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return m_cells.headerData(section, orientation, role);
}

void RecordTreeItemModel::sort(int column, Qt::SortOrder order)
{
    if (m_sortHandler && column >= 0 && column < m_cells.count())
        m_sortHandler(m_cells.column(column).identifier, order);
}

QStringList RecordTreeItemModel::mimeTypes() const
{
    return {plainText};
}

QMimeData *RecordTreeItemModel::mimeData(const QModelIndexList &indexes) const
{
    // One identifier per drag: the first row moves.
    for (const QModelIndex &index : indexes) {
        if (const QObject *record = recordAt(index)) {
            auto *data = new QMimeData;
            data->setText(dragIdentifier(*record));
            return data;
        }
    }
    return nullptr;
}

Qt::DropActions RecordTreeItemModel::supportedDragActions() const
{
    return m_dropCheck ? Qt::MoveAction : Qt::IgnoreAction;
}

Qt::DropActions RecordTreeItemModel::supportedDropActions() const
{
    return m_dropCheck ? Qt::MoveAction : Qt::IgnoreAction;
}

bool RecordTreeItemModel::canDropMimeData(const QMimeData *data, Qt::DropAction, int, int,
                                          const QModelIndex &parent) const
{
    if (!m_dropCheck || !data || !data->hasText())
        return false;
    if (parent.isValid() && !nodeAt(parent))
        return false;
    return m_dropCheck(data->text(), recordAt(parent));
}

bool RecordTreeItemModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                                       const QModelIndex &parent)
{
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    if (m_drop)
        m_drop(data->text(), recordAt(parent));
    // The records are moved already (and the tree refreshed): the view must not remove the
    // dragged rows as a move would.
    return false;
}
