#pragma once

#include "NameOrder.h"

#include <QList>

#include <memory>

// A tree node's children held by plain pointers (no weak pointer per child). Each node also
// knows the lists that hold it, so that a deleted node leaves them: the node's destructor calls
// `release(this)`. The child lists then read as QPointer lists would, without allocating per node.
// `Node` gives access to its own links through `linksOf(Node &)`, found by argument lookup.
template <class Node> class ChildLinks
{
public:
    ChildLinks() = default;
    ChildLinks(const ChildLinks &) = delete;
    ChildLinks &operator=(const ChildLinks &) = delete;

    // The node that owns these links is going: it leaves every list holding it, and its
    // children forget this list.
    void release(Node *self)
    {
        if (m_heldBy)
            m_heldBy->m_nodes.removeAll(self);
        if (m_alsoHeldBy) {
            for (ChildLinks *holder : std::as_const(*m_alsoHeldBy))
                holder->m_nodes.removeAll(self);
        }
        for (Node *child : std::as_const(m_nodes))
            linksOf(*child).forget(this);
        m_nodes.clear();
        m_heldBy = nullptr;
        m_alsoHeldBy.reset();
    }

    const QList<Node *> &nodes() const { return m_nodes; }

    // Replaces the list as given, unsorted.
    void assign(const QList<Node *> &nodes)
    {
        for (Node *child : std::as_const(m_nodes))
            linksOf(*child).forget(this);
        m_nodes = nodes;
        for (Node *child : nodes)
            linksOf(*child).remember(this);
    }

    // Appends and re-sorts; equal names keep the order in which they came.
    void appendSorted(Node *node)
    {
        m_nodes.append(node);
        linksOf(*node).remember(this);
        NameOrder::stableSortByName(m_nodes, [](Node *n) { return n->name(); });
    }

    // The position of that very object, or -1.
    qsizetype indexOf(const Node *node) const { return m_nodes.indexOf(const_cast<Node *>(node)); }

    // Takes the child at `index` out of the list; nullptr when there is none.
    Node *takeAt(qsizetype index)
    {
        if (index < 0 || index >= m_nodes.size())
            return nullptr;
        Node *taken = m_nodes.takeAt(index);
        linksOf(*taken).forget(this);
        return taken;
    }

private:
    // One entry per place in a list: a node listed twice is remembered twice.
    void remember(ChildLinks *holder)
    {
        if (!m_heldBy) {
            m_heldBy = holder;
            return;
        }
        if (!m_alsoHeldBy)
            m_alsoHeldBy = std::make_unique<QList<ChildLinks *>>();
        m_alsoHeldBy->append(holder);
    }

    void forget(ChildLinks *holder)
    {
        if (m_heldBy == holder) {
            m_heldBy = m_alsoHeldBy && !m_alsoHeldBy->isEmpty() ? m_alsoHeldBy->takeLast() : nullptr;
            return;
        }
        if (m_alsoHeldBy)
            m_alsoHeldBy->removeOne(holder);
    }

    QList<Node *> m_nodes;
    // The list holding this node (as a rule the only one) and any others.
    ChildLinks *m_heldBy = nullptr;
    std::unique_ptr<QList<ChildLinks *>> m_alsoHeldBy;
};
