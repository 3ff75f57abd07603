#pragma once

#include "TreeNodes.h"

// The children side of a group node whose subtree is all of one node family (product groups,
// spending types): mixed into `Group`, itself a `Node`. Children are kept in name order; a
// linked child carries the group as parent node and the group's id as `parentID`.
template <class Node, class Group> class TreeGroup
{
public:
    QList<Node *> children() const { return m_children.nodes(); }
    // Replaces the list as given: no sorting, no links set.
    void setChildren(const QList<Node *> &nodes) { m_children.assign(nodes); }

    // Appends `node`, links it here and keeps the children in name order.
    void setChild(Node *node) { TreeNodes::attach<Node>(self(), m_children, node, linkTo); }

    // Removes that very object; false when it is not a child.
    bool removeChild(Node *node)
    {
        const qsizetype index = m_children.indexOf(node);
        if (index < 0)
            return false;
        removeChildAtIndex(index);
        return true;
    }

    // Removes the child at `index`, leaving it without parent node and with parentID 0.
    void removeChildAtIndex(qsizetype index) { TreeNodes::detachAt<Node>(m_children, index, linkTo); }

    // The ids of every group below, at any depth, depth first; other nodes give nothing.
    QList<qint64> getChildrenIDs() const
    {
        QList<qint64> ids;
        TreeNodes::walkBelow<Node>(self(), childrenOf, [&ids](Node *node) {
            if (qobject_cast<Group *>(node))
                ids.append(node->id());
            return true;
        });
        return ids;
    }

protected:
    // Sets the check mark on every node below this group.
    void markSubtree(bool value) const
    {
        TreeNodes::walkBelow<Node>(self(), childrenOf, [value](Node *node) {
            node->setSelected(value);
            return true;
        });
    }

private:
    static QList<Node *> childrenOf(const Node *node)
    {
        const auto *group = qobject_cast<const Group *>(node);
        return group ? group->children() : QList<Node *>();
    }
    static void linkTo(Node *node, qint64 id) { node->setParentID(id); }

    Group *self() { return static_cast<Group *>(this); }
    const Group *self() const { return static_cast<const Group *>(this); }

    TreeNodes::Children<Node> m_children;
};
