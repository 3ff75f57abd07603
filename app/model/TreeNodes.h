#pragma once

#include "NameOrder.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>

// Building blocks of the in-memory catalog trees (counterparties, products, spendings).
// Tree links never own: the loader keeps the records; a child list and a parent link read as
// empty once a record is gone. Every walk visits a node once, so parent ids that form a cycle
// cannot hang a tree operation.
namespace TreeNodes {

// A node's children in ascending name order (NameOrder), held without owning.
template <class Node> class Children
{
public:
    QList<Node *> nodes() const
    {
        QList<Node *> live;
        if (!m_nodes.isEmpty())
            live.reserve(m_nodes.size());
        for (const QPointer<Node> &node : m_nodes) {
            if (node)
                live.append(node.data());
        }
        return live;
    }

    // Replaces the list as given, unsorted.
    void assign(const QList<Node *> &nodes)
    {
        m_nodes.clear();
        for (Node *node : nodes)
            m_nodes.append(QPointer<Node>(node));
    }

    // Appends and re-sorts; equal names keep the order in which they came.
    void appendSorted(Node *node)
    {
        QList<Node *> list = nodes();
        list.append(node);
        NameOrder::stableSortByName(list, [](Node *n) { return n->name(); });
        assign(list);
    }

    // The position of that very object, or -1.
    qsizetype indexOf(const Node *node) const { return nodes().indexOf(const_cast<Node *>(node)); }

    // Takes the child at `index` out of the list; nullptr when there is none.
    Node *takeAt(qsizetype index)
    {
        QList<Node *> list = nodes();
        if (index < 0 || index >= list.size())
            return nullptr;
        Node *taken = list.takeAt(index);
        assign(list);
        return taken;
    }

private:
    QList<QPointer<Node>> m_nodes;
};

// True when `ancestor` is reached from `node` through parent links; a node is not its own child.
template <class Node> bool hasAncestor(const Node *node, const Node *ancestor)
{
    if (!node || node == ancestor)
        return false;
    // A cycle of parent links is told by a second walker at half the pace (met only once the
    // first has passed every node of the chain), so no set of the nodes seen is made per call.
    const Node *slow = node;
    bool moveSlow = false;
    for (const Node *up = node->parentNode(); up; up = up->parentNode()) {
        if (up == ancestor)
            return true;
        if (up == slow)
            return false;
        if (moveSlow)
            slow = slow->parentNode();
        moveSlow = !moveSlow;
    }
    return false;
}

// Depth-first walk below `root` (root excluded), in child order, each node at most once.
// `visit(node)` answers whether to go on into that node's children (`childrenOf(node)`).
template <class Node, class ChildrenOf, class Visit>
void walkBelow(const Node *root, ChildrenOf childrenOf, Visit visit)
{
    QSet<const Node *> seen{root};
    auto walk = [&](auto &self, const Node *node) -> void {
        for (Node *child : childrenOf(node)) {
            if (seen.contains(child))
                continue;
            seen.insert(child);
            if (visit(child))
                self(self, child);
        }
    };
    walk(walk, root);
}

// The tree records' `setChild`: links `node` to `parent` (parent node, link id by
// `setLinkID(node, id)`) and inserts it among `children` in name order.
template <class Node, class ChildList, class SetLinkID>
void attach(Node *parent, ChildList &children, Node *node, SetLinkID setLinkID)
{
    if (!node)
        return;
    node->setParentNode(parent);
    setLinkID(node, parent->id());
    children.appendSorted(node);
}

// The tree records' `removeChildAtIndex`: takes the child at `index` out and unlinks it (no
// parent, link id 0).
// An index outside the list changes nothing.
template <class Node, class ChildList, class SetLinkID>
void detachAt(ChildList &children, qsizetype index, SetLinkID setLinkID)
{
    Node *removed = children.takeAt(index);
    if (!removed)
        return;
    removed->setParentNode(nullptr);
    setLinkID(removed, 0);
}

// The dragging identifier: class name, "_", id in decimal.
inline QString draggingIdentifier(const QObject &node, qint64 id)
{
    return QString::fromLatin1(node.metaObject()->className()) + QLatin1Char('_') + QString::number(id);
}

} // namespace TreeNodes
