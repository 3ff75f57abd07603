#include "ExpendTree.h"

#include "Connector.h"
#include "NameOrder.h"

#include <QSet>

#include <algorithm>

namespace {

QString nameOf(const ExpendModel *node)
{
    return node->name();
}

template <class T> void sortNodes(QList<T *> &nodes, bool ascending)
{
    NameOrder::stableSortByName(nodes, nameOf);
    if (!ascending)
        std::reverse(nodes.begin(), nodes.end());
}

void sortSubtree(const QList<ExpendModel *> &nodes, bool ascending, QSet<const ExpendModel *> &seen)
{
    for (ExpendModel *node : nodes) {
        auto *type = qobject_cast<ExpendType *>(node);
        if (!type || seen.contains(type))
            continue;
        seen.insert(type);
        QList<ExpendModel *> children = type->children();
        sortNodes(children, ascending);
        type->setChildren(children);
        sortSubtree(children, ascending, seen);
    }
}

void flattenInto(const QList<ExpendModel *> &nodes, QList<ExpendModel *> &result,
                 QSet<const ExpendModel *> &seen)
{
    for (ExpendModel *node : nodes) {
        if (seen.contains(node))
            continue;
        seen.insert(node);
        result.append(node);
        if (auto *type = qobject_cast<ExpendType *>(node))
            flattenInto(type->children(), result, seen);
    }
}

} // namespace

ExpendTree::ExpendTree() = default;

ExpendTree::~ExpendTree() = default;

void ExpendTree::load(Connector &connector)
{
    build(connector.freeSQL<ExpendType>(), connector.freeSQL<Expend>());
}

void ExpendTree::build(std::vector<std::unique_ptr<ExpendType>> types,
                       std::vector<std::unique_ptr<Expend>> items)
{
    clear();
    for (std::unique_ptr<ExpendType> &type : types) {
        if (!type)
            continue;
        m_typePool.append(type.get());
        m_types.append(type.get());
        m_owned.push_back(std::move(type));
    }
    for (std::unique_ptr<Expend> &item : items) {
        if (!item)
            continue;
        m_itemPool.append(item.get());
        m_owned.push_back(std::move(item));
    }
    for (ExpendModel *node : all())
        attach(node);
    sortRoots();
    NameOrder::stableSortByName(m_types, nameOf);
}

void ExpendTree::clear()
{
    m_roots.clear();
    m_types.clear();
    m_typePool.clear();
    m_itemPool.clear();
    m_owned.clear();
}

QList<ExpendModel *> ExpendTree::all() const
{
    QList<ExpendModel *> pool;
    pool.reserve(m_typePool.size() + m_itemPool.size());
    for (ExpendType *type : m_typePool)
        pool.append(type);
    pool.append(m_itemPool);
    return pool;
}

ExpendType *ExpendTree::typeWithID(qint64 id) const
{
    for (ExpendType *type : m_typePool) {
        if (type->id() == id)
            return type;
    }
    return nullptr;
}

ExpendModel *ExpendTree::itemWithIdentifier(const QString &identifier) const
{
    for (ExpendModel *node : all()) {
        if (node->getIdentifierForDragging() == identifier)
            return node;
    }
    return nullptr;
}

bool ExpendTree::canHaveParent(const ExpendModel *node, qint64 parentID) const
{
    if (parentID == 0)
        return true;
    const ExpendType *parent = typeWithID(parentID);
    return parent && parent != node && !parent->isChildOfObject(node);
}

bool ExpendTree::canDrop(const ExpendModel *node, const ExpendModel *target) const
{
    if (!node)
        return false;
    if (!target)
        return true;
    if (target == node || target->isChildOfObject(node))
        return false;
    return !(qobject_cast<const ExpendType *>(node) && qobject_cast<const Expend *>(target));
}

void ExpendTree::move(ExpendModel *node, ExpendModel *target)
{
    detach(node);
    if (auto *type = qobject_cast<ExpendType *>(target)) {
        type->setChild(node);
        return;
    }
    node->setParentID(0);
    if (!m_roots.contains(node))
        m_roots.append(node);
}

bool ExpendTree::placeByParentID(ExpendModel *node)
{
    if (!canHaveParent(node, node->parentID()))
        return false;
    const qint64 parentID = node->parentID();
    detach(node);
    node->setParentID(parentID);
    attach(node);
    if (!node->parentNode())
        sortRoots();
    return true;
}

ExpendModel *ExpendTree::adopt(std::unique_ptr<ExpendModel> node)
{
    ExpendModel *adopted = node.get();
    if (auto *type = qobject_cast<ExpendType *>(adopted)) {
        m_typePool.append(type);
        m_types.append(type);
        NameOrder::stableSortByName(m_types, nameOf);
    } else {
        m_itemPool.append(adopted);
    }
    m_owned.push_back(std::move(node));
    attach(adopted);
    sortRoots();
    return adopted;
}

void ExpendTree::sortByName(bool ascending)
{
    sortNodes(m_roots, ascending);
    QSet<const ExpendModel *> seen;
    sortSubtree(m_roots, ascending, seen);
}

QList<ExpendModel *> ExpendTree::flattened() const
{
    QList<ExpendModel *> result;
    QSet<const ExpendModel *> seen;
    flattenInto(m_roots, result, seen);
    return result;
}

// A top-level record joins the roots; any other hangs under its type, unless the type is
// missing (it stays out) or the link would close a cycle (it goes to the top level).
void ExpendTree::attach(ExpendModel *node)
{
    if (node->parentID() == 0) {
        m_roots.append(node);
        return;
    }
    ExpendType *parent = typeWithID(node->parentID());
    if (!parent)
        return;
    if (parent == node || parent->isChildOfObject(node)) {
        m_roots.append(node);
        return;
    }
    parent->setChild(node);
}

void ExpendTree::detach(ExpendModel *node)
{
    if (auto *parent = qobject_cast<ExpendType *>(node->parentNode())) {
        parent->removeChild(node);
        return;
    }
    m_roots.removeOne(node);
}

void ExpendTree::sortRoots()
{
    NameOrder::stableSortByName(m_roots, nameOf);
}
