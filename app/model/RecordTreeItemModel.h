#pragma once

#include "RecordCells.h"

#include <QAbstractItemModel>
#include <QHash>

#include <functional>
#include <vector>

// A tree of records (catalog groups and their members) as a Qt item model. The records keep
// the tree (`childrenOf` reads a node's children in display order; none: a flat list, see
// RecordListItemModel); the model caches each
// node's rows and reads them again only on setRoots or refresh. It does not own the records:
// whoever loads them keeps them alive until the next setRoots. A record shows at most once,
// so children lists that form a cycle end. Columns and roles: RecordColumn, RecordItemRole.
//
// Drags carry the row's drag identifier as plain text; a drop is offered to `check` first
// (text, target record or nullptr for the top level) and only then handed to `drop`, which
// moves the records and calls refresh with the new roots.
class RecordTreeItemModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    using ChildrenOf = std::function<QList<QObject *>(const QObject &record)>;
    using DropCheck = std::function<bool(const QString &text, QObject *target)>;
    using Drop = std::function<void(const QString &text, QObject *target)>;

    RecordTreeItemModel(QList<RecordColumn> columns, ChildrenOf childrenOf, QObject *parent = nullptr);
    ~RecordTreeItemModel() override;

    // Replaces the tree (a model reset).
    void setRoots(const QList<QObject *> &roots);
    QList<QObject *> roots() const;
    // Re-reads the tree after the records moved or were reordered in place (`roots` given
    // anew), keeping expanded rows, selections and other persistent indexes on their records.
    void refresh(const QList<QObject *> &roots);
    void refresh() { refresh(roots()); }
    // Redraws the row of that record.
    void refreshRecord(const QObject *record);

    QObject *recordAt(const QModelIndex &index) const;
    QModelIndex indexOf(const QObject *record, int column = 0) const;
    const RecordCells &cells() const { return m_cells; }
    // Every record of the tree, depth first, each parent before its children.
    QList<QObject *> recordsDepthFirst() const;

    // GroupRow role; unset: a row with children.
    void setGroupRowTest(std::function<bool(const QObject &record)> isGroupRow);
    // The drag text of a row; unset: the class name, "_" and the id.
    void setDragIdentifier(std::function<QString(const QObject &record)> identifierOf);
    // Makes every row draggable and the tree a drop target.
    void setDropHandlers(DropCheck check, Drop drop);
    void setSortHandler(std::function<void(const QString &identifier, Qt::SortOrder order)> handler);

    QString dragIdentifier(const QObject &record) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    bool hasChildren(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;
    bool canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                         const QModelIndex &parent) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;

private:
    // The rows, breadth first in one array (the root first, with no record): a node's
    // children lie together. Indexes carry the node's position and the build they belong to.
    struct Node
    {
        QObject *record = nullptr;
        qint32 parent = -1;
        qint32 row = 0;
        qint32 firstChild = 0;
        qint32 childCount = 0;
    };

    void build(const QList<QObject *> &roots);
    void appendChildren(qint32 parent, const QList<QObject *> &records);
    const Node *nodeAt(const QModelIndex &index) const;
    const Node &nodeOrRoot(const QModelIndex &index) const;
    QModelIndex indexAt(qint32 position, int column) const;

    RecordCells m_cells;
    ChildrenOf m_childrenOf;
    std::vector<Node> m_nodes;
    QHash<const QObject *, qint32> m_positions;
    // Tells an index from before a reset apart from a live one.
    quint32 m_build = 0;
    std::function<bool(const QObject &)> m_isGroupRow;
    std::function<QString(const QObject &)> m_identifierOf;
    DropCheck m_dropCheck;
    Drop m_drop;
    std::function<void(const QString &, Qt::SortOrder)> m_sortHandler;
};
