#include "PartyTrees.h"

#include <Connector.h>
#include <Contragent.h>
#include <ContragentGroup.h>
#include <Expend.h>
#include <ExpendType.h>
#include <NameOrder.h>

namespace {

template <class Node, class Loaded> void appendAll(std::vector<std::unique_ptr<Node>> &all, Loaded loaded)
{
    for (auto &record : loaded)
        all.push_back(std::move(record));
}

// The first node of class Parent in `all` whose id is `id`.
template <class Parent, class Node>
Parent *firstWithID(const std::vector<std::unique_ptr<Node>> &all, qint64 id)
{
    for (const std::unique_ptr<Node> &node : all) {
        auto *parent = qobject_cast<Parent *>(node.get());
        if (parent && parent->id() == id)
            return parent;
    }
    return nullptr;
}

template <class Node> void sortTopLevel(LoadedTree<Node> &tree)
{
    NameOrder::stableSortByName(tree.topLevel, [](Node *node) { return node->name(); });
}

} // namespace

LoadedTree<ContragentModel> PartyTrees::contragents(Connector &connector)
{
    LoadedTree<ContragentModel> tree;
    appendAll(tree.all, connector.freeSQL<ContragentGroup>());
    appendAll(tree.all, connector.freeSQL<Contragent>());
    for (const std::unique_ptr<ContragentModel> &node : tree.all) {
        const auto *contragent = qobject_cast<Contragent *>(node.get());
        if (node->parentID() != 0) {
            if (auto *group = firstWithID<ContragentGroup>(tree.all, node->parentID()))
                group->setChild(node.get());
        } else if (contragent && contragent->parentContragentID() != 0) {
            if (auto *owner = firstWithID<Contragent>(tree.all, contragent->parentContragentID()))
                owner->setChild(node.get());
        } else {
            tree.topLevel.append(node.get());
        }
    }
    sortTopLevel(tree);
    return tree;
}

LoadedTree<ExpendModel> PartyTrees::expends(Connector &connector)
{
    LoadedTree<ExpendModel> tree;
    appendAll(tree.all, connector.freeSQL<ExpendType>());
    appendAll(tree.all, connector.freeSQL<Expend>());
    for (const std::unique_ptr<ExpendModel> &node : tree.all) {
        if (node->parentID() == 0)
            tree.topLevel.append(node.get());
        else if (auto *type = firstWithID<ExpendType>(tree.all, node->parentID()))
            type->setChild(node.get());
    }
    sortTopLevel(tree);
    return tree;
}
