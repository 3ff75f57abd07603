#pragma once

#include "StoredRow.h"
#include "TableModelWithNumbers.h"
#include "TreeNodes.h"

// Tree node of the product catalog: groups (ProductGroup) hold groups and products (Product).
// Only `parentID` (column "group_id" for products) is stored; `parentNode` never owns and
// reads as none once the group is gone. Answers columns as TableModel does.
class ProductModel : public TableModelWithNumbers
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName)
    Q_PROPERTY(qint64 parentID READ parentID WRITE setParentID)
    Q_PROPERTY(QString descriptionString READ descriptionString WRITE setDescriptionString)
    Q_PROPERTY(QString imageName READ imageName WRITE setImageName)
    Q_PROPERTY(bool isHidden READ isHidden WRITE setIsHidden)
    Q_PROPERTY(bool selected READ selected WRITE setSelected)

public:
    Q_INVOKABLE ProductModel();

    QString name() const { return m_name; }
    void setName(const QString &value) { m_name = value; }
    qint64 parentID() const { return m_parentID; }
    void setParentID(qint64 value) { m_parentID = value; }
    QString descriptionString() const { return m_descriptionString; }
    void setDescriptionString(const QString &value) { m_descriptionString = value; }
    QString imageName() const { return m_imageName; }
    void setImageName(const QString &value) { m_imageName = value; }
    bool isHidden() const { return m_isHidden; }
    void setIsHidden(bool value) { m_isHidden = value; }
    bool selected() const { return m_selected; }
    void setSelected(bool value) { m_selected = value; }
    // The tree parent (QObject's own parent() is ownership, not the tree).
    ProductModel *parentNode() const { return m_parentNode.data(); }
    void setParentNode(ProductModel *node) { m_parentNode = node; }

    // Class name, "_", id: tells groups and products with the same id apart.
    QString getIdentifierForDragging() const;
    // True when `node` is an ancestor through parent links; never for the node itself.
    bool isChildOfObject(const ProductModel *node) const;
    // Sets the check mark (a group passes it on to its whole subtree).
    virtual void insertSelected(bool value) { m_selected = value; }
    // True for a ProductGroup.
    virtual bool isGroup() const { return false; }

protected:
    // Filled from its row at once: no default name is translated for it.
    explicit ProductModel(StoredRow) {}

private:
    QString m_name;
    qint64 m_parentID = 0;
    QString m_descriptionString;
    QString m_imageName;
    bool m_isHidden = false;
    bool m_selected = true;
    QPointer<ProductModel> m_parentNode;
};
