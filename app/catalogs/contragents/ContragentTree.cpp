#include "ContragentTree.h"

#include <CatalogTree.h>
#include <Connector.h>
#include <Contragent.h>
#include <ContragentGroup.h>

#include <QSet>

ContragentTree::ContragentTree() = default;
ContragentTree::~ContragentTree() = default;

std::vector<std::unique_ptr<ContragentModel>> ContragentTree::load(Connector &connector)
{
    std::vector<std::unique_ptr<ContragentModel>> previous = std::move(m_owned);
    m_owned.clear();
    m_all.clear();
    for (auto &group : connector.freeSQL<ContragentGroup>()) {
        m_all.append(group.get());
        m_owned.push_back(std::move(group));
    }
    const qsizetype groupCount = m_all.size();
    for (auto &contragent : connector.freeSQL<Contragent>()) {
        m_all.append(contragent.get());
        m_owned.push_back(std::move(contragent));
    }
    build(groupCount);
    return previous;
}

void ContragentTree::build(qsizetype groupCount)
{
    // The groups lead `all`: a node is told apart by that set, not by a cast of every node.
    const QList<ContragentModel *> groupList = m_all.first(groupCount);
    const QSet<const ContragentModel *> groups(groupList.cbegin(), groupList.cend());
    const auto groupsById = CatalogTree::firstById(groupList, [](ContragentModel *) { return true; });
    const auto contragentsById =
        CatalogTree::firstById(m_all.sliced(groupCount), [](ContragentModel *) { return true; });
    auto placeOf = [&](ContragentModel *node) -> CatalogTree::Place<ContragentModel> {
        if (node->parentID() != 0) {
            ContragentModel *group = groupsById.value(node->parentID());
            return group ? CatalogTree::Place<ContragentModel>(group) : std::nullopt;
        }
        if (groups.contains(node))
            return CatalogTree::Place<ContragentModel>(nullptr);
        const qint64 parentId = static_cast<const Contragent *>(node)->parentContragentID();
        if (parentId == 0)
            return CatalogTree::Place<ContragentModel>(nullptr);
        ContragentModel *parent = contragentsById.value(parentId);
        return parent ? CatalogTree::Place<ContragentModel>(parent) : std::nullopt;
    };
    // One sort serves the tree and the name-ordered lists.
    QList<ContragentModel *> ordered = m_all;
    NameOrder::stableSortByName(ordered, [](ContragentModel *node) { return node->name(); });
    m_roots = CatalogTree::buildOrdered(
        ordered, placeOf, [](ContragentModel *parent, const QList<ContragentModel *> &children) {
            parent->setChildren(children);
        });
    m_groups.clear();
    m_contragents.clear();
    for (ContragentModel *node : ordered)
        (groups.contains(node) ? m_groups : m_contragents).append(node);
}

ContragentModel *ContragentTree::itemWithIdentifier(const QString &identifier) const
{
    for (ContragentModel *node : m_all) {
        if (node->getIdentifierForDragging() == identifier)
            return node;
    }
    return nullptr;
}

ContragentModel *ContragentTree::group(qint64 id) const
{
    for (ContragentModel *node : m_groups) {
        if (node->id() == id)
            return node;
    }
    return nullptr;
}

ContragentModel *ContragentTree::contragent(qint64 id) const
{
    for (ContragentModel *node : m_contragents) {
        if (node->id() == id)
            return node;
    }
    return nullptr;
}

QList<QObject *> ContragentTree::objects(const QList<ContragentModel *> &nodes)
{
    // Most nodes have no children: an empty list stays unallocated (reserve(0) would not).
    return QList<QObject *>(nodes.cbegin(), nodes.cend());
}

QList<QObject *> ContragentTree::childrenOf(const QObject &record)
{
    // Asked once per row of an outline: dynamic_cast reads only the record's own type, where
    // qobject_cast would also read its private data.
    const auto *node = dynamic_cast<const ContragentModel *>(&record);
    return node ? objects(node->children()) : QList<QObject *>();
}

bool ContragentTree::isGroup(const QObject &record)
{
    return qobject_cast<const ContragentGroup *>(&record) != nullptr;
}
