#pragma once

#include <QObject>
#include <QString>

// Small record classes of the connector tests, with the ownership rules of the program's
// records: a single relation's setter adopts the new record and deletes the one it replaces;
// a list setter adopts every element.
namespace rowgatetest {

class Record : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint64 id READ id WRITE setId)
public:
    qint64 id() const { return m_id; }
    void setId(qint64 id) { m_id = id; }

protected:
    // Replaces an owned single relation.
    template <class T> void replaceOwned(T *&member, T *value)
    {
        if (member == value)
            return;
        delete member;
        member = value;
        if (member)
            member->setParent(this);
    }

private:
    qint64 m_id = 0;
};

class Params : public Record
{
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER m_name)
public:
    Q_INVOKABLE Params() = default;
    QString m_name;
};

class Warehouse : public Record
{
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER m_name)
public:
    Q_INVOKABLE Warehouse() = default;
    QString m_name;
};

class ItemRow : public Record
{
    Q_OBJECT
    Q_PROPERTY(qint64 itemId MEMBER m_itemId)
    Q_PROPERTY(double amount MEMBER m_amount)
    Q_PROPERTY(qint64 warehouseId MEMBER m_warehouseId)
    Q_PROPERTY(rowgatetest::Warehouse *warehouse READ warehouse WRITE setWarehouse)
public:
    Q_INVOKABLE ItemRow() { setWarehouse(new Warehouse); }
    Warehouse *warehouse() const { return m_warehouse; }
    void setWarehouse(Warehouse *warehouse) { replaceOwned(m_warehouse, warehouse); }

    qint64 m_itemId = 0;
    double m_amount = 0;
    qint64 m_warehouseId = 0;

private:
    Warehouse *m_warehouse = nullptr;
};

class Item : public Record
{
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER m_name)
    Q_PROPERTY(double price MEMBER m_price)
    Q_PROPERTY(qint64 date MEMBER m_date)
    Q_PROPERTY(bool isHidden MEMBER m_isHidden)
    Q_PROPERTY(qint64 warehouseId MEMBER m_warehouseId)
    Q_PROPERTY(rowgatetest::Warehouse *warehouse READ warehouse WRITE setWarehouse)
    Q_PROPERTY(QObjectList rows READ rows WRITE setRows)
    Q_PROPERTY(rowgatetest::ItemRow *rowType READ rowType)
public:
    Q_INVOKABLE Item()
    {
        setWarehouse(new Warehouse);
        m_rowType = new ItemRow;
        m_rowType->setParent(this);
    }
    Warehouse *warehouse() const { return m_warehouse; }
    void setWarehouse(Warehouse *warehouse) { replaceOwned(m_warehouse, warehouse); }
    QObjectList rows() const { return m_rows; }
    void setRows(const QObjectList &rows)
    {
        for (QObject *old : m_rows)
            if (!rows.contains(old))
                delete old;
        m_rows = rows;
        for (QObject *row : m_rows)
            row->setParent(this);
    }
    ItemRow *rowType() const { return m_rowType; }
    ItemRow *addRow(double amount)
    {
        auto *row = new ItemRow;
        row->m_amount = amount;
        setRows(m_rows + QObjectList{row});
        return row;
    }

    QString m_name;
    double m_price = 0;
    qint64 m_date = 0;
    bool m_isHidden = false;
    qint64 m_warehouseId = 0;

private:
    Warehouse *m_warehouse = nullptr;
    QObjectList m_rows;
    ItemRow *m_rowType = nullptr;
};

// A node whose placeholder is made when first asked for, so that stored ids can form a cycle.
class Node : public Record
{
    Q_OBJECT
    Q_PROPERTY(qint64 nextId MEMBER m_nextId)
    Q_PROPERTY(rowgatetest::Node *next READ next WRITE setNext)
public:
    Q_INVOKABLE Node() = default;
    Node *next()
    {
        if (!m_next)
            setNext(new Node);
        return m_next;
    }
    void setNext(Node *next) { replaceOwned(m_next, next); }
    qint64 m_nextId = 0;

private:
    Node *m_next = nullptr;
};

class Defaults : public Record
{
    Q_OBJECT
public:
    Q_INVOKABLE Defaults() = default;
};

class Quoted : public Record
{
    Q_OBJECT
public:
    Q_INVOKABLE Quoted() = default;
};

class Bare : public Record
{
    Q_OBJECT
public:
    Q_INVOKABLE Bare() = default;
};

class Typed : public Record
{
    Q_OBJECT
    Q_PROPERTY(double lowerInteger MEMBER m_lowerInteger)
    Q_PROPERTY(bool flag MEMBER m_flag)
    Q_PROPERTY(qint64 count MEMBER m_count)
public:
    Q_INVOKABLE Typed() = default;
    double m_lowerInteger = 0;
    bool m_flag = false;
    qint64 m_count = 0;
};

class Unmapped : public Record
{
    Q_OBJECT
public:
    Q_INVOKABLE Unmapped() = default;
};

} // namespace rowgatetest
