#pragma once

#include "AccountType.h"
#include "StoredRow.h"
#include "TableModelWithNumbers.h"

// A money account (cash box or bank account) with its balance in its own currency
// (`currencyID`: a CurrencyStruct raw value, also the id of that currency's row). Owns its
// `accountType` record (never absent; a new type until read or assigned).
class Account : public TableModelWithNumbers
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName)
    Q_PROPERTY(qint64 accountTypeID READ accountTypeID WRITE setAccountTypeID)
    Q_PROPERTY(qint64 currencyID READ currencyID WRITE setCurrencyID)
    Q_PROPERTY(double balance READ balance WRITE setBalance)
    Q_PROPERTY(bool isDefault READ isDefault WRITE setIsDefault)
    Q_PROPERTY(bool isHidden READ isHidden WRITE setIsHidden)
    Q_PROPERTY(AccountType *accountType READ accountType WRITE setAccountType)
    Q_PROPERTY(QString accountTypeName READ accountTypeName)
    Q_PROPERTY(Decimal innerBalance READ innerBalance WRITE setInnerBalance)

public:
    Q_INVOKABLE Account();
    // For the connector's reads: blank related records are made when first asked for.
    Q_INVOKABLE explicit Account(StoredRow);

    QString name() const { return m_name; }
    void setName(const QString &value) { m_name = value; }
    qint64 accountTypeID() const { return m_accountTypeID; }
    void setAccountTypeID(qint64 value) { m_accountTypeID = value; }
    qint64 currencyID() const { return m_currencyID; }
    void setCurrencyID(qint64 value) { m_currencyID = value; }
    double balance() const { return m_innerBalance.toDouble(); }
    void setBalance(double value) { setInnerBalance(rounded(value)); }
    bool isDefault() const { return m_isDefault; }
    void setIsDefault(bool value) { m_isDefault = value; }
    bool isHidden() const { return m_isHidden; }
    void setIsHidden(bool value) { m_isHidden = value; }
    AccountType *accountType() const { return relatedOrPlaceholder(m_accountType); }
    // Adopts the type and deletes the one it replaces; nullptr gives a new one.
    void setAccountType(AccountType *value) { replaceRelated(m_accountType, value); }
    QString accountTypeName() const { return accountType()->name(); }
    Decimal innerBalance() const { return m_innerBalance; }
    void setInnerBalance(const Decimal &value) { m_innerBalance = value; }

    // "name", "typeName", "default", "hidden", "balance"; anything else (even "isHidden") empty.
    QVariant valueForIdentifier(const QString &identifier) const override;

private:
    QString m_name;
    qint64 m_accountTypeID = 0;
    qint64 m_currencyID = 0;
    bool m_isDefault = false;
    bool m_isHidden = false;
    mutable AccountType *m_accountType = nullptr;
    Decimal m_innerBalance;
};
