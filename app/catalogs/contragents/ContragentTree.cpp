#include "ContragentTree.h"

#include <CatalogTree.h>
#include <Connector.h>
#include <Contragent.h>
#include <ContragentGroup.h>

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
    for (auto &contragent : connector.freeSQL<Contragent>()) {
        m_all.append(contragent.get());
        m_owned.push_back(std::move(contragent));
    }
    build();
    return previous;
}

void ContragentTree::build()
{
    const auto groupsById =
        CatalogTree::firstById(m_all, [](ContragentModel *node) { return isGroup(*node); });
    const auto contragentsById =
        CatalogTree::firstById(m_all, [](ContragentModel *node) { return !isGroup(*node); });
    auto placeOf = [&](ContragentModel *node) -> CatalogTree::Place<ContragentModel> {
        if (node->parentID() != 0) {
            ContragentModel *group = groupsById.value(node->parentID());
            return group ? CatalogTree::Place<ContragentModel>(group) : std::nullopt;
        }
        const auto *contragent = qobject_cast<const Contragent *>(node);
        if (!contragent || contragent->parentContragentID() == 0)
            return CatalogTree::Place<ContragentModel>(nullptr);
        ContragentModel *parent = contragentsById.value(contragent->parentContragentID());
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
        (isGroup(*node) ? m_groups : m_contragents).append(node);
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
    QList<QObject *> list;
    list.reserve(nodes.size());
    for (ContragentModel *node : nodes)
        list.append(node);
    return list;
}

QList<QObject *> ContragentTree::childrenOf(const QObject &record)
{
    const auto *node = qobject_cast<const ContragentModel *>(&record);
    return node ? objects(node->children()) : QList<QObject *>();
}

bool ContragentTree::isGroup(const QObject &record)
{
    return qobject_cast<const ContragentGroup *>(&record) != nullptr;
}
