#pragma once

#include "ChildLinks.h"
#include "TableModelWithNumbers.h"
#include "TreeNodes.h"

// Tree node of the counterparty catalog: groups (ContragentGroup) and counterparties
// (Contragent). The tree lives in memory only: `children` (kept in name order) and
// `parentNode` never own; only `parentID` (and a counterparty's `parentContragentID`) is stored.
// A plain node has no balance: reading gives 0, writing keeps the value in `balanceHolder`.
class ContragentModel : public TableModelWithNumbers
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName)
    Q_PROPERTY(qint64 parentID READ parentID WRITE setParentID)
    Q_PROPERTY(bool isHidden READ isHidden WRITE setIsHidden)
    Q_PROPERTY(bool selected READ selected WRITE setSelected)
    Q_PROPERTY(double balance READ balance WRITE setBalance)
    Q_PROPERTY(double balanceHolder READ balanceHolder WRITE setBalanceHolder)

public:
    Q_INVOKABLE ContragentModel();
    ~ContragentModel() override;

    QString name() const { return m_name; }
    void setName(const QString &value) { m_name = value; }
    qint64 parentID() const { return m_parentID; }
    void setParentID(qint64 value) { m_parentID = value; }
    bool isHidden() const { return m_isHidden; }
    void setIsHidden(bool value) { m_isHidden = value; }
    bool selected() const { return m_selected; }
    void setSelected(bool value) { m_selected = value; }
    virtual double balance() const { return 0; }
    virtual void setBalance(double value) { m_balanceHolder = value; }
    double balanceHolder() const { return m_balanceHolder; }
    void setBalanceHolder(double value) { m_balanceHolder = value; }

    // The tree parent (QObject's own parent() is ownership, not the tree).
    ContragentModel *parentNode() const { return m_parentNode.data(); }
    void setParentNode(ContragentModel *node) { m_parentNode = node; }
    QList<ContragentModel *> children() const { return m_children.nodes(); }
    // Replaces the list as given: no sorting, no links set.
    void setChildren(const QList<ContragentModel *> &nodes) { m_children.assign(nodes); }

    // Class name, "_", id: tells groups and counterparties with the same id apart.
    QString getIdentifierForDragging() const;
    // True when `node` is an ancestor through parent links; never for the node itself.
    bool isChildOfObject(const ContragentModel *node) const;
    // Appends `node`, links it here (parentNode, parent id) and keeps the children in name order.
    virtual void setChild(ContragentModel *node);
    // Removes that very object through removeChildAtIndex; false when it is not a child.
    bool removeChild(ContragentModel *node);
    // Removes the child at `index` and unlinks it; an index outside the list changes nothing.
    virtual void removeChildAtIndex(qsizetype index);
    // The ids below this node by the class's rule; none for a plain node.
    virtual QList<qint64> getChildrenIDs() const { return {}; }
    // Sets the check mark (a group passes it on below).
    virtual void insertSelected(bool value) { m_selected = value; }

protected:
    // What linking a child sets: its parent id (a counterparty sets parentContragentID).
    virtual void setLinkID(ContragentModel *child, qint64 id) const { child->setParentID(id); }

private:
    QString m_name;
    qint64 m_parentID = 0;
    bool m_isHidden = false;
    bool m_selected = true;
    double m_balanceHolder = 0;
    QPointer<ContragentModel> m_parentNode;
    ChildLinks<ContragentModel> m_children;

    friend ChildLinks<ContragentModel> &linksOf(ContragentModel &node) { return node.m_children; }
};
