#pragma once

#include <NameOrder.h>

#include <QHash>
#include <QList>

#include <optional>

// Builds a catalog's tree from its flat list of records in one pass, every level in name
// order (equal names keep the order of `all`). Shared by the catalog controllers, the
// pickers' openers and the report row tree.
namespace CatalogTree {

// Where `placeOf(node)` puts a node: at the top level (nullptr), under a parent, or nowhere
// (std::nullopt: its parent is not among the records, so the tree does not show it).
template <class Node> using Place = std::optional<Node *>;

namespace Detail {

// The placed nodes by level, each level in the order of `nodes`; every placed node is linked to
// its parent (`setParentNode`).
template <class Node> struct Levels
{
    QList<Node *> roots;
    QList<Node *> parents;
    QHash<Node *, QList<Node *>> childrenOf;
};

template <class Node, class PlaceOf> Levels<Node> levels(const QList<Node *> &nodes, PlaceOf placeOf)
{
    Levels<Node> levels;
    for (Node *node : nodes) {
        const Place<Node> place = placeOf(node);
        if (!place)
            continue;
        Node *parent = *place;
        node->setParentNode(parent);
        if (!parent) {
            levels.roots.append(node);
            continue;
        }
        auto found = levels.childrenOf.find(parent);
        if (found == levels.childrenOf.end()) {
            levels.parents.append(parent);
            found = levels.childrenOf.insert(parent, {});
        }
        found->append(node);
    }
    return levels;
}

template <class Node> void sortByName(QList<Node *> &nodes)
{
    if (nodes.size() > 1)
        NameOrder::stableSortByName(nodes, [](Node *node) { return node->name(); });
}

} // namespace Detail

// `build` over records already in name order (sorted once by a caller that needs the order
// for its own lists too).
template <class Node, class PlaceOf, class SetChildren>
QList<Node *> buildOrdered(const QList<Node *> &ordered, PlaceOf placeOf, SetChildren setChildren)
{
    Detail::Levels<Node> levels = Detail::levels(ordered, placeOf);
    for (Node *parent : std::as_const(levels.parents))
        setChildren(parent, levels.childrenOf.value(parent));
    return levels.roots;
}

// `build` for a `placeOf` that never reads the links made so far: asked once per node in the
// order of `all`, and every level is sorted on its own (n log of a level's size, not of all).
template <class Node, class PlaceOf, class SetChildren>
QList<Node *> buildByLevel(const QList<Node *> &all, PlaceOf placeOf, SetChildren setChildren)
{
    Detail::Levels<Node> levels = Detail::levels(all, placeOf);
    Detail::sortByName(levels.roots);
    for (Node *parent : std::as_const(levels.parents)) {
        QList<Node *> &children = levels.childrenOf[parent];
        Detail::sortByName(children);
        setChildren(parent, children);
    }
    return levels.roots;
}

// Links every placed node to its parent (`setParentNode`) and hands each parent its children
// at once (`setChildren(parent, children)`); gives the top level. The children already carry
// their parent's id (that is how they were placed), so nothing else is written.
template <class Node, class PlaceOf, class SetChildren>
QList<Node *> build(const QList<Node *> &all, PlaceOf placeOf, SetChildren setChildren)
{
    QList<Node *> ordered = all;
    NameOrder::stableSortByName(ordered, [](Node *node) { return node->name(); });
    return buildOrdered(ordered, placeOf, setChildren);
}

// The first record of `all` by key (`keyOf(node)`) among those `accept` takes: the parent a
// stored key names.
template <class Key, class Node, class KeyOf, class Accept>
QHash<Key, Node *> firstByKey(const QList<Node *> &all, KeyOf keyOf, Accept accept)
{
    QHash<Key, Node *> byKey;
    byKey.reserve(all.size());
    for (Node *node : all) {
        if (!accept(node))
            continue;
        const Key key = keyOf(node);
        if (!byKey.contains(key))
            byKey.insert(key, node);
    }
    return byKey;
}

// The first record of `all` by id among those `accept` takes: the parent a stored id names.
template <class Node, class Accept> QHash<qint64, Node *> firstById(const QList<Node *> &all, Accept accept)
{
    return firstByKey<qint64>(
        all, [](Node *node) { return node->id(); }, accept);
}

// The drop rule of the catalog outlines: a record the dragged text names (nullptr: none, so
// refused) goes to the top level (target nullptr) or onto another record, never onto itself or
// below itself, and a group only into a group.
template <class Node, class IsGroup> bool canMove(const Node *dragged, const Node *target, IsGroup isGroup)
{
    if (!dragged)
        return false;
    if (!target)
        return true;
    if (target == dragged || target->isChildOfObject(dragged))
        return false;
    return !isGroup(*dragged) || isGroup(*target);
}

} // namespace CatalogTree
