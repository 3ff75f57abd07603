#pragma once

#include <ContragentModel.h>
#include <ExpendModel.h>

#include <QList>

#include <memory>
#include <vector>

class Connector;

// The counterparty and spending trees a money document picks from: every stored group and
// record, hidden ones included, hung under their parents; the top level sorted by name. A node
// whose parent is not among the loaded records is left out.
template <class Node> struct LoadedTree
{
    std::vector<std::unique_ptr<Node>> all; // owns every node; groups first, in stored order
    QList<Node *> topLevel;
};

namespace PartyTrees {

// A group link wins over a parent counterparty.
LoadedTree<ContragentModel> contragents(Connector &connector);
LoadedTree<ExpendModel> expends(Connector &connector);

} // namespace PartyTrees
