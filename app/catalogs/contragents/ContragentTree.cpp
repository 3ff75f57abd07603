#include "ContragentTree.h"

#include <CatalogTree.h>
#include <Connector.h>
#include <Contragent.h>
#include <ContragentGroup.h>
#include <IdIndex.h>
#include <NameOrder.h>

#include <optional>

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
    m_groupCount = m_all.size();
    for (auto &contragent : connector.freeSQL<Contragent>()) {
        m_all.append(contragent.get());
        m_owned.push_back(std::move(contragent));
    }
    build();
    return previous;
}

void ContragentTree::build()
{
    const IdIndex<ContragentModel> groupsById(m_all.first(m_groupCount));
    // Only sub-counterparties look counterparties up by id.
    std::optional<IdIndex<ContragentModel>> contragentsById;
    // The groups lead `all`, which is placed in its order: no cast of every node.
    qsizetype placed = 0;
    auto placeOf = [&](ContragentModel *node) -> CatalogTree::Place<ContragentModel> {
        const bool group = placed++ < m_groupCount;
        if (node->parentID() != 0) {
            ContragentModel *parent = groupsById.value(node->parentID());
            return parent ? CatalogTree::Place<ContragentModel>(parent) : std::nullopt;
        }
        if (group)
            return CatalogTree::Place<ContragentModel>(nullptr);
        const qint64 parentId = static_cast<const Contragent *>(node)->parentContragentID();
        if (parentId == 0)
            return CatalogTree::Place<ContragentModel>(nullptr);
        if (!contragentsById)
            contragentsById.emplace(m_all.sliced(m_groupCount));
        ContragentModel *parent = contragentsById->value(parentId);
        return parent ? CatalogTree::Place<ContragentModel>(parent) : std::nullopt;
    };
    m_roots = CatalogTree::buildByLevel(
        m_all, placeOf, [](ContragentModel *parent, const QList<ContragentModel *> &children) {
            parent->setChildren(children);
        });
    m_groups.clear();
    m_contragents.clear();
    m_listsOrdered = false;
}

void ContragentTree::orderLists() const
{
    if (m_listsOrdered)
        return;
    auto nameOf = [](ContragentModel *node) { return node->name(); };
    m_groups = m_all.first(m_groupCount);
    NameOrder::stableSortByName(m_groups, nameOf);
    m_contragents = m_all.sliced(m_groupCount);
    NameOrder::stableSortByName(m_contragents, nameOf);
    m_listsOrdered = true;
}

const QList<ContragentModel *> &ContragentTree::groups() const
{
    orderLists();
    return m_groups;
}

const QList<ContragentModel *> &ContragentTree::contragents() const
{
    orderLists();
    return m_contragents;
}

ContragentModel *ContragentTree::itemWithIdentifier(const QString &identifier) const
{
    for (ContragentModel *node : m_all) {
        if (node->getIdentifierForDragging() == identifier)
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

QStringList ContragentTree::linkFields(const ContragentModel &node)
{
    if (isGroup(node))
        return {QStringLiteral("parentID")};
    return {QStringLiteral("parentID"), QStringLiteral("parentContragentID")};
}
