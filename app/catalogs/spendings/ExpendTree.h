#pragma once

#include "Expend.h"
#include "ExpendType.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

class Connector;
class QObject;

// The spending catalog in memory: every type and item of the project (hidden ones included),
// owned here, built into one tree of types holding types and items, every level in name
// order. A record whose type is not loaded is in no list of the tree but still in `all`; a
// type whose parent ids lead back to itself is put at the top level, so every walk ends and
// the user can regroup it. The catalog page, the money editor and the spending report keep
// one each.
class ExpendTree
{
public:
    ExpendTree();
    ~ExpendTree();
    ExpendTree(const ExpendTree &) = delete;
    ExpendTree &operator=(const ExpendTree &) = delete;

    // Reads every type, then every item, and rebuilds. The records of the previous load live
    // on in the answer until the caller drops it (views may still show them).
    std::vector<std::unique_ptr<ExpendModel>> load(Connector &connector);
    // The same from records at hand (types, then items).
    std::vector<std::unique_ptr<ExpendModel>> build(std::vector<std::unique_ptr<ExpendType>> types,
                                                    std::vector<std::unique_ptr<Expend>> items);

    // The top level, types and items, in display order; sorting and drops reorder it.
    const QList<ExpendModel *> &roots() const { return m_roots; }
    // Every type, at any depth, in name order.
    const QList<ExpendType *> &types() const { return m_types; }
    // Every type in storage order, then every item in storage order.
    const QList<ExpendModel *> &all() const { return m_all; }

    ExpendType *typeWithID(qint64 id) const;
    // The record whose drag identifier is `identifier`, shown or not; or nullptr.
    ExpendModel *itemWithIdentifier(const QString &identifier) const;

    // Whether the type `parentID` may hold `record` (a loaded record or an editor's copy of
    // one): 0 always; otherwise a loaded type that, for a type, is neither the type itself
    // nor below it.
    bool canHaveParent(const ExpendModel &record, qint64 parentID) const;
    // Whether `node` may be dropped on `target` (nullptr: the top level): never on itself or
    // below itself, and a type never on an item.
    bool canDrop(const ExpendModel *node, const ExpendModel *target) const;
    // Takes `node` out of its place and puts it under the type `target` (in name order), or,
    // for the top level or an item as target, at the end of the top level with parentID 0.
    void move(ExpendModel *node, ExpendModel *target);

    // Sorts the top level and every type's children by name in one direction, at every depth.
    void sortByName(bool ascending);
    // The tree depth first, each type followed by everything below it, in display order.
    QList<ExpendModel *> flattened() const;

    // The record item models' view of the nodes.
    static QList<QObject *> objects(const QList<ExpendModel *> &nodes);
    static QList<QObject *> childrenOf(const QObject &record);
    static bool isType(const QObject &record);

private:
    void rebuild();

    std::vector<std::unique_ptr<ExpendModel>> m_owned;
    QList<ExpendModel *> m_all;
    QList<ExpendModel *> m_roots;
    QList<ExpendType *> m_types;
};
