#pragma once

#include "Manager.h"
#include "StoredRow.h"
#include "TableModel.h"

// A warehouse: name, address, responsible employee, default and hidden marks. Owns its
// `manager` record (never absent; blank until read or assigned).
class Stock : public TableModel
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName)
    Q_PROPERTY(QString address READ address WRITE setAddress)
    Q_PROPERTY(qint64 managerID READ managerID WRITE setManagerID)
    Q_PROPERTY(bool isDefault READ isDefault WRITE setIsDefault)
    Q_PROPERTY(bool isHidden READ isHidden WRITE setIsHidden)
    Q_PROPERTY(bool selected READ selected WRITE setSelected)
    Q_PROPERTY(Manager *manager READ manager WRITE setManager)
    Q_PROPERTY(QString managerName READ managerName)

public:
    Q_INVOKABLE Stock();
    // For the connector's reads: blank related records are made when first asked for.
    Q_INVOKABLE explicit Stock(StoredRow);

    QString name() const { return m_name; }
    void setName(const QString &value) { m_name = value; }
    QString address() const { return m_address; }
    void setAddress(const QString &value) { m_address = value; }
    qint64 managerID() const { return m_managerID; }
    void setManagerID(qint64 value) { m_managerID = value; }
    bool isDefault() const { return m_isDefault; }
    void setIsDefault(bool value) { m_isDefault = value; }
    bool isHidden() const { return m_isHidden; }
    void setIsHidden(bool value) { m_isHidden = value; }
    bool selected() const { return m_selected; }
    void setSelected(bool value) { m_selected = value; }
    Manager *manager() const { return relatedOrPlaceholder(m_manager); }
    // Adopts the employee and deletes the one it replaces; nullptr gives a new blank one.
    void setManager(Manager *value) { replaceRelated(m_manager, value); }
    // A blank employee's name is empty: no placeholder is made for it.
    QString managerName() const { return m_manager ? m_manager->name() : QString(); }

    // "name", "address", "default", "hidden", "manager"; anything else (even "id") empty.
    QVariant valueForIdentifier(const QString &identifier) const override;

private:
    QString m_name;
    QString m_address;
    qint64 m_managerID = 0;
    bool m_isDefault = false;
    bool m_isHidden = false;
    bool m_selected = true;
    mutable Manager *m_manager = nullptr;
};
