#pragma once

#include <CatalogTree.h>

#include <QHash>
#include <QList>

#include <algorithm>

// The first record of a list by id, as `CatalogTree::firstById` finds it, without a hash when
// the ids ascend (a table read in storage order): then a halving search over the list itself.
template <class Node> class IdIndex
{
public:
    explicit IdIndex(const QList<Node *> &nodes)
        : m_nodes(nodes), m_ascending(std::is_sorted(nodes.cbegin(), nodes.cend(), idLess))
    {
        if (!m_ascending)
            m_byId = CatalogTree::firstById(nodes, [](Node *) { return true; });
    }

    Node *value(qint64 id) const
    {
        if (!m_ascending)
            return m_byId.value(id);
        const auto found = std::lower_bound(m_nodes.cbegin(), m_nodes.cend(), id,
                                            [](const Node *node, qint64 key) { return node->id() < key; });
        return found != m_nodes.cend() && (*found)->id() == id ? *found : nullptr;
    }

private:
    static bool idLess(const Node *a, const Node *b) { return a->id() < b->id(); }

    QList<Node *> m_nodes;
    bool m_ascending;
    QHash<qint64, Node *> m_byId;
};
