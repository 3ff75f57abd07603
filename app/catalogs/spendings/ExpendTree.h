#pragma once

#include "Expend.h"
#include "ExpendType.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

class Connector;

// The spending catalog of one load: owns every type and item read, hangs them under their
// types and keeps the three views the pages use: the top level (`roots`), every type as a flat
// list (`types`) and the whole pool (`all`: types, then items, in storage order). A parent id
// that would close a cycle is not followed: that record goes to the top level, so every walk
// ends and the user can regroup it. A record whose parent is missing stays out of the tree.
class ExpendTree
{
public:
    ExpendTree();
    ~ExpendTree();
    ExpendTree(const ExpendTree &) = delete;
    ExpendTree &operator=(const ExpendTree &) = delete;

    // Every stored type, then every item, hidden ones included.
    void load(Connector &connector);
    // Takes the records over and builds the tree; roots and types end in name order.
    void build(std::vector<std::unique_ptr<ExpendType>> types, std::vector<std::unique_ptr<Expend>> items);
    void clear();

    const QList<ExpendModel *> &roots() const { return m_roots; }
    const QList<ExpendType *> &types() const { return m_types; }
    QList<ExpendModel *> all() const;

    ExpendType *typeWithID(qint64 id) const;
    // The record whose drag identifier is `identifier`, found in the whole pool; or nullptr.
    ExpendModel *itemWithIdentifier(const QString &identifier) const;

    // Whether `parentID` may be the parent of `node`: 0 always; otherwise an existing type that
    // is neither the node itself nor below it.
    bool canHaveParent(const ExpendModel *node, qint64 parentID) const;
    // Whether `node` may be dropped on `target` (nullptr: the top level).
    bool canDrop(const ExpendModel *node, const ExpendModel *target) const;
    // Takes `node` out of its place and puts it under the type `target` (in name order) or, for
    // the top level or an item as target, at the end of the top level with parentID 0.
    void move(ExpendModel *node, ExpendModel *target);
    // Puts `node` where its parentID says (an edited type or item that got a new parent);
    // false, leaving the tree as it was, when that parent is not allowed.
    bool placeByParentID(ExpendModel *node);
    // Adds a record stored by an editor (new) and places it; the tree owns it from then on.
    ExpendModel *adopt(std::unique_ptr<ExpendModel> node);

    // Sorts the top level and every type's children by name at every depth.
    void sortByName(bool ascending);
    // The tree depth first, each type followed by everything below it, in the order shown.
    QList<ExpendModel *> flattened() const;

private:
    void attach(ExpendModel *node);
    void detach(ExpendModel *node);
    void sortRoots();

    std::vector<std::unique_ptr<ExpendModel>> m_owned;
    QList<ExpendType *> m_typePool;
    QList<ExpendModel *> m_itemPool;
    QList<ExpendModel *> m_roots;
    QList<ExpendType *> m_types;
};
