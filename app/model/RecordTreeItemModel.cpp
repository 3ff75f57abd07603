#include "RecordTreeItemModel.h"

#include "RecordItemRole.h"
#include "TreeNodes.h"

#include <QMimeData>
#include <QSet>

struct RecordTreeItemModel::Node
{
    QObject *record = nullptr;
    Node *parent = nullptr;
    int row = 0;
    std::vector<std::unique_ptr<Node>> children;
};

namespace {
const QString plainText = QStringLiteral("text/plain");
} // namespace

RecordTreeItemModel::RecordTreeItemModel(QList<RecordColumn> columns, ChildrenOf childrenOf, QObject *parent)
    : QAbstractItemModel(parent), m_cells(std::move(columns)), m_childrenOf(std::move(childrenOf)),
      m_root(std::make_unique<Node>())
{}

RecordTreeItemModel::~RecordTreeItemModel() = default;

void RecordTreeItemModel::build(const QList<QObject *> &roots)
{
    auto root = std::make_unique<Node>();
    QHash<const QObject *, Node *> nodes;
    nodes.reserve(m_nodes.size());
    // Breadth-first with an explicit queue: deep trees cannot exhaust the stack.
    std::vector<std::pair<Node *, QList<QObject *>>> pending{{root.get(), roots}};
    for (size_t next = 0; next < pending.size(); ++next) {
        Node *parentNode = pending[next].first;
        const QList<QObject *> records = pending[next].second;
        for (QObject *record : records) {
            if (!record || nodes.contains(record))
                continue;
            auto node = std::make_unique<Node>();
            node->record = record;
            node->parent = parentNode;
            node->row = static_cast<int>(parentNode->children.size());
            nodes.insert(record, node.get());
            QList<QObject *> children = m_childrenOf ? m_childrenOf(*record) : QList<QObject *>();
            if (!children.isEmpty())
                pending.emplace_back(node.get(), std::move(children));
            parentNode->children.push_back(std::move(node));
        }
    }
    m_root = std::move(root);
    m_nodes = std::move(nodes);
    m_live.clear();
    m_live.reserve(m_nodes.size());
    for (Node *node : std::as_const(m_nodes))
        m_live.insert(node);
}

void RecordTreeItemModel::setRoots(const QList<QObject *> &roots)
{
    beginResetModel();
    build(roots);
    endResetModel();
}

QList<QObject *> RecordTreeItemModel::roots() const
{
    QList<QObject *> records;
    records.reserve(static_cast<qsizetype>(m_root->children.size()));
    for (const auto &node : m_root->children)
        records.append(node->record);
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

RecordTreeItemModel::Node *RecordTreeItemModel::nodeAt(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this)
        return nullptr;
    // A view may still hold an index from before a reset that an edit of its own caused (a
    // refused store reloads the catalog): such an index names no node any more.
    auto *node = static_cast<Node *>(index.internalPointer());
    return m_live.contains(node) ? node : nullptr;
}

RecordTreeItemModel::Node *RecordTreeItemModel::nodeOrRoot(const QModelIndex &index) const
{
    Node *node = nodeAt(index);
    return node ? node : m_root.get();
}

QObject *RecordTreeItemModel::recordAt(const QModelIndex &index) const
{
    const Node *node = nodeAt(index);
    return node ? node->record : nullptr;
}

QModelIndex RecordTreeItemModel::indexOf(const QObject *record, int column) const
{
    Node *node = m_nodes.value(record);
    if (!node || column < 0 || column >= columnCount())
        return {};
    return createIndex(node->row, column, node);
}

QList<QObject *> RecordTreeItemModel::recordsDepthFirst() const
{
    QList<QObject *> records;
    records.reserve(m_nodes.size());
    auto walk = [&records](auto &self, const Node &node) -> void {
        for (const auto &child : node.children) {
            records.append(child->record);
            self(self, *child);
        }
    };
    walk(walk, *m_root);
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
    const Node *parentNode = nodeOrRoot(parent);
    return createIndex(row, column, parentNode->children[static_cast<size_t>(row)].get());
}

QModelIndex RecordTreeItemModel::parent(const QModelIndex &child) const
{
    const Node *node = nodeAt(child);
    if (!node || !node->parent || node->parent == m_root.get())
        return {};
    return createIndex(node->parent->row, 0, node->parent);
}

int RecordTreeItemModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() && parent.column() != 0)
        return 0;
    return static_cast<int>(nodeOrRoot(parent)->children.size());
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
        return m_isGroupRow ? m_isGroupRow(*node->record) : !node->children.empty();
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
