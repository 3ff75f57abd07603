#pragma once

#include "TableModel.h"
#include "TreeNodes.h"

// Tree node of the spending catalog: types (ExpendType) hold types and items (Expend). Only
// `parentID` is stored; `parentNode` never owns. Answers columns as TableModel does.
class ExpendModel : public TableModel
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName)
    Q_PROPERTY(qint64 parentID READ parentID WRITE setParentID)
    Q_PROPERTY(bool selected READ selected WRITE setSelected)

public:
    Q_INVOKABLE ExpendModel();

    QString name() const { return m_name; }
    void setName(const QString &value) { m_name = value; }
    qint64 parentID() const { return m_parentID; }
    void setParentID(qint64 value) { m_parentID = value; }
    bool selected() const { return m_selected; }
    void setSelected(bool value) { m_selected = value; }
    // The tree parent (QObject's own parent() is ownership, not the tree).
    ExpendModel *parentNode() const { return m_parentNode.data(); }
    void setParentNode(ExpendModel *node) { m_parentNode = node; }

    // Class name, "_", id: tells types and items with the same id apart.
    QString getIdentifierForDragging() const;
    // True when `node` is an ancestor through parent links; never for the node itself.
    bool isChildOfObject(const ExpendModel *node) const;
    // Sets the check mark (a type passes it on to its whole subtree).
    virtual void insertSelected(bool value) { m_selected = value; }

private:
    QString m_name;
    qint64 m_parentID = 0;
    bool m_selected = true;
    QPointer<ExpendModel> m_parentNode;
};
