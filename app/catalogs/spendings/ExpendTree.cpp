#include "ExpendTree.h"

#include <CatalogTree.h>
#include <Connector.h>

#include <QSet>

#include <algorithm>

namespace {

QString nameOf(const ExpendModel *node)
{
    return node->name();
}

void sortNodes(QList<ExpendModel *> &nodes, bool ascending)
{
    NameOrder::stableSortByName(nodes, nameOf);
    if (!ascending)
        std::reverse(nodes.begin(), nodes.end());
}

// The types whose parent ids lead back to themselves. Each type has one parent, so one walk
// per chain finds every cycle: each type is visited once.
QSet<const ExpendModel *> typesOnCycles(const QList<ExpendModel *> &all,
                                        const QHash<qint64, ExpendModel *> &typesById)
{
    enum class Walk { OnPath, Done };
    QHash<const ExpendModel *, Walk> seen;
    QSet<const ExpendModel *> onCycle;
    for (const ExpendModel *start : all) {
        QList<const ExpendModel *> path;
        const ExpendModel *node = typesById.value(start->id()) == start ? start : nullptr;
        while (node && !seen.contains(node)) {
            seen.insert(node, Walk::OnPath);
            path.append(node);
            node = node->parentID() == 0 ? nullptr : typesById.value(node->parentID());
        }
        if (node && seen.value(node) == Walk::OnPath) {
            for (qsizetype i = path.indexOf(node); i < path.size(); ++i)
                onCycle.insert(path[i]);
        }
        for (const ExpendModel *walked : std::as_const(path))
            seen.insert(walked, Walk::Done);
    }
    return onCycle;
}

} // namespace

ExpendTree::ExpendTree() = default;

ExpendTree::~ExpendTree() = default;

std::vector<std::unique_ptr<ExpendModel>> ExpendTree::load(Connector &connector)
{
    return build(connector.freeSQL<ExpendType>(), connector.freeSQL<Expend>());
}

std::vector<std::unique_ptr<ExpendModel>> ExpendTree::build(std::vector<std::unique_ptr<ExpendType>> types,
                                                            std::vector<std::unique_ptr<Expend>> items)
{
    std::vector<std::unique_ptr<ExpendModel>> previous = std::move(m_owned);
    m_owned.clear();
    m_all.clear();
    for (auto &type : types) {
        m_all.append(type.get());
        m_owned.push_back(std::move(type));
    }
    for (auto &item : items) {
        m_all.append(item.get());
        m_owned.push_back(std::move(item));
    }
    rebuild();
    return previous;
}

void ExpendTree::rebuild()
{
    const auto typesById = CatalogTree::firstById(m_all, [](ExpendModel *node) { return isType(*node); });
    const QSet<const ExpendModel *> onCycle = typesOnCycles(m_all, typesById);
    auto placeOf = [&typesById, &onCycle](ExpendModel *node) -> CatalogTree::Place<ExpendModel> {
        if (node->parentID() == 0)
            return CatalogTree::Place<ExpendModel>(nullptr);
        ExpendModel *parent = typesById.value(node->parentID());
        if (!parent)
            return std::nullopt;
        return CatalogTree::Place<ExpendModel>(onCycle.contains(node) ? nullptr : parent);
    };
    m_roots =
        CatalogTree::build(m_all, placeOf, [](ExpendModel *parent, const QList<ExpendModel *> &children) {
            static_cast<ExpendType *>(parent)->setChildren(children);
        });
    m_types.clear();
    for (ExpendModel *node : std::as_const(m_all)) {
        if (auto *type = qobject_cast<ExpendType *>(node))
            m_types.append(type);
    }
    NameOrder::stableSortByName(m_types, nameOf);
}

ExpendType *ExpendTree::typeWithID(qint64 id) const
{
    for (ExpendModel *node : m_all) {
        auto *type = qobject_cast<ExpendType *>(node);
        if (type && type->id() == id)
            return type;
    }
    return nullptr;
}

ExpendModel *ExpendTree::itemWithIdentifier(const QString &identifier) const
{
    for (ExpendModel *node : m_all) {
        if (node->getIdentifierForDragging() == identifier)
            return node;
    }
    return nullptr;
}

bool ExpendTree::canHaveParent(const ExpendModel &record, qint64 parentID) const
{
    if (parentID == 0)
        return true;
    const ExpendType *parent = typeWithID(parentID);
    if (!parent)
        return false;
    // An editor holds its own copy of a stored type: its place is the loaded type's.
    const ExpendType *self = isType(record) && record.id() != 0 ? typeWithID(record.id()) : nullptr;
    return !self || (parent != self && !parent->isChildOfObject(self));
}

bool ExpendTree::canDrop(const ExpendModel *node, const ExpendModel *target) const
{
    if (!node)
        return false;
    if (!target)
        return true;
    if (target == node || target->isChildOfObject(node))
        return false;
    return !(isType(*node) && !isType(*target));
}

void ExpendTree::move(ExpendModel *node, ExpendModel *target)
{
    if (auto *parent = qobject_cast<ExpendType *>(node->parentNode()))
        parent->removeChild(node);
    else
        m_roots.removeOne(node);
    if (auto *type = qobject_cast<ExpendType *>(target)) {
        type->setChild(node);
        return;
    }
    node->setParentNode(nullptr);
    node->setParentID(0);
    m_roots.append(node);
}

void ExpendTree::sortByName(bool ascending)
{
    sortNodes(m_roots, ascending);
    QSet<const ExpendModel *> seen;
    QList<ExpendModel *> pending = m_roots;
    while (!pending.isEmpty()) {
        auto *type = qobject_cast<ExpendType *>(pending.takeFirst());
        if (!type || seen.contains(type))
            continue;
        seen.insert(type);
        QList<ExpendModel *> children = type->children();
        sortNodes(children, ascending);
        type->setChildren(children);
        pending.append(children);
    }
}

QList<ExpendModel *> ExpendTree::flattened() const
{
    QList<ExpendModel *> result;
    QSet<const ExpendModel *> seen;
    auto walk = [&](auto &self, const QList<ExpendModel *> &nodes) -> void {
        for (ExpendModel *node : nodes) {
            if (seen.contains(node))
                continue;
            seen.insert(node);
            result.append(node);
            if (auto *type = qobject_cast<ExpendType *>(node))
                self(self, type->children());
        }
    };
    walk(walk, m_roots);
    return result;
}

QList<QObject *> ExpendTree::objects(const QList<ExpendModel *> &nodes)
{
    return {nodes.cbegin(), nodes.cend()};
}

QList<QObject *> ExpendTree::childrenOf(const QObject &record)
{
    const auto *type = qobject_cast<const ExpendType *>(&record);
    return type ? objects(type->children()) : QList<QObject *>();
}

bool ExpendTree::isType(const QObject &record)
{
    return qobject_cast<const ExpendType *>(&record) != nullptr;
}
