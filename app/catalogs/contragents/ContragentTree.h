#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <vector>

class Connector;
class ContragentGroup;
class ContragentModel;
class QObject;

// The counterparty catalog in memory: every group and counterparty of the project (hidden
// ones included), owned here, built into one tree: groups hold groups and counterparties,
// counterparties hold their sub-counterparties. A counterparty with a group lies in that
// group whatever its parent counterparty says; a node whose parent is not loaded is in no
// list of the tree, but still in `all`, `groups` or `contragents`. Every level is in name
// order. The catalog page and every opener of a counterparty picker keep one each.
class ContragentTree
{
public:
    ContragentTree();
    ~ContragentTree();
    ContragentTree(const ContragentTree &) = delete;
    ContragentTree &operator=(const ContragentTree &) = delete;

    // Reads every group and counterparty again and rebuilds. The records of the previous load
    // live on in `previous` until the caller drops it (views may still show them).
    std::vector<std::unique_ptr<ContragentModel>> load(Connector &connector);

    // All groups in storage order, then all counterparties in storage order.
    const QList<ContragentModel *> &all() const { return m_all; }
    // The top level, groups and counterparties, in name order.
    const QList<ContragentModel *> &roots() const { return m_roots; }
    // Every group, in name order.
    const QList<ContragentModel *> &groups() const;
    // Every counterparty, in name order.
    const QList<ContragentModel *> &contragents() const;

    // The node whose drag identifier is `identifier`, or nullptr.
    ContragentModel *itemWithIdentifier(const QString &identifier) const;

    // The record item models' view of the nodes.
    static QList<QObject *> objects(const QList<ContragentModel *> &nodes);
    static QList<QObject *> childrenOf(const QObject &record);
    static bool isGroup(const QObject &record);
    // The stored links that place a node in the tree: what a regrouping writes.
    static QStringList linkFields(const ContragentModel &node);

private:
    // `all` holds the groups first, `m_groupCount` of them.
    void build();
    // The name-ordered lists are sorted when first asked for: the tree sorts only its levels.
    void orderLists() const;

    std::vector<std::unique_ptr<ContragentModel>> m_owned;
    QList<ContragentModel *> m_all;
    qsizetype m_groupCount = 0;
    QList<ContragentModel *> m_roots;
    mutable bool m_listsOrdered = true;
    mutable QList<ContragentModel *> m_groups;
    mutable QList<ContragentModel *> m_contragents;
};
