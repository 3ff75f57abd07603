#pragma once

#include "ContragentModel.h"
#include "Manager.h"
#include "StoredRow.h"

#include <QColor>

#include <memory>

// A counterparty (customer or supplier): contact details, discount, deferment, responsible
// employee and the balance that posting changes (positive: the business owes them). It lies in
// a group by `parentID`, or under another counterparty by `parentContragentID`; its children
// are its sub-counterparties. Owns its `manager` record (never absent).
class Contragent : public ContragentModel
{
    Q_OBJECT
    Q_PROPERTY(qint64 parentContragentID READ parentContragentID WRITE setParentContragentID)
    Q_PROPERTY(qint64 managerID READ managerID WRITE setManagerID)
    Q_PROPERTY(qint64 deferment READ deferment WRITE setDeferment)
    Q_PROPERTY(QString address READ address WRITE setAddress)
    Q_PROPERTY(QString city READ city WRITE setCity)
    Q_PROPERTY(QString contactPerson READ contactPerson WRITE setContactPerson)
    Q_PROPERTY(QString phone READ phone WRITE setPhone)
    Q_PROPERTY(QString mail READ mail WRITE setMail)
    Q_PROPERTY(QString vatNumber READ vatNumber WRITE setVatNumber)
    Q_PROPERTY(QString comment READ comment WRITE setComment)
    Q_PROPERTY(double discount READ discount WRITE setDiscount)
    Q_PROPERTY(Manager *manager READ manager WRITE setManager)
    Q_PROPERTY(QString managerName READ managerName)
    Q_PROPERTY(Decimal innerBalance READ innerBalance WRITE setInnerBalance)
    Q_PROPERTY(Decimal innerDiscount READ innerDiscount WRITE setInnerDiscount)
    Q_PROPERTY(QColor balanceFontColor READ balanceFontColor)

public:
    Q_INVOKABLE Contragent();
    // For the connector's reads: blank related records are made when first asked for.
    Q_INVOKABLE explicit Contragent(StoredRow);
    ~Contragent() override;

    qint64 parentContragentID() const { return m_parentContragentID; }
    void setParentContragentID(qint64 value) { m_parentContragentID = value; }
    qint64 managerID() const { return m_managerID; }
    void setManagerID(qint64 value) { m_managerID = value; }
    qint64 deferment() const { return m_deferment; }
    void setDeferment(qint64 value) { m_deferment = value; }
    QString address() const { return detail(&Details::address); }
    void setAddress(const QString &value) { setDetail(&Details::address, value); }
    QString city() const { return detail(&Details::city); }
    void setCity(const QString &value) { setDetail(&Details::city, value); }
    QString contactPerson() const { return detail(&Details::contactPerson); }
    void setContactPerson(const QString &value) { setDetail(&Details::contactPerson, value); }
    QString phone() const { return detail(&Details::phone); }
    void setPhone(const QString &value) { setDetail(&Details::phone, value); }
    QString mail() const { return detail(&Details::mail); }
    void setMail(const QString &value) { setDetail(&Details::mail, value); }
    QString vatNumber() const { return detail(&Details::vatNumber); }
    void setVatNumber(const QString &value) { setDetail(&Details::vatNumber, value); }
    QString comment() const { return detail(&Details::comment); }
    void setComment(const QString &value) { setDetail(&Details::comment, value); }

    double discount() const { return m_innerDiscount.toDouble(); }
    void setDiscount(double value) { setInnerDiscount(rounded(value)); }
    double balance() const override { return m_innerBalance.toDouble(); }
    void setBalance(double value) override { setInnerBalance(rounded(value)); }
    Manager *manager() const { return relatedOrPlaceholder(m_manager); }
    // Adopts the employee and deletes the one it replaces; nullptr gives a new blank one.
    void setManager(Manager *value) { replaceRelated(m_manager, value); }
    // A blank employee's name is empty: no placeholder is made for it.
    QString managerName() const { return m_manager ? m_manager->name() : QString(); }
    Decimal innerBalance() const { return m_innerBalance; }
    void setInnerBalance(const Decimal &value) { m_innerBalance = value; }
    Decimal innerDiscount() const { return m_innerDiscount; }
    void setInnerDiscount(const Decimal &value) { m_innerDiscount = value; }
    QColor balanceFontColor() const;

    // Balance plus / minus the amount, rounded half to even at 2 places.
    void addToBalance(const Decimal &amount);
    void subtractFromBalance(const Decimal &amount);
    void addToBalance(double amount) { addToBalance(Decimal::fromDouble(amount)); }
    void subtractFromBalance(double amount) { subtractFromBalance(Decimal::fromDouble(amount)); }

    // "name", "parentID", "managerName", "balance", "hidden", "selected"; others empty.
    QVariant valueForIdentifier(const QString &identifier) const override;
    // Every sub-counterparty below, at any depth, depth first.
    QList<qint64> getChildrenIDs() const override;

protected:
    void setLinkID(ContragentModel *child, qint64 id) const override;

private:
    // Contact texts, made on the first one that is not empty: most rows of a large catalog
    // have none, and a read makes thousands of counterparties.
    struct Details
    {
        QString address, city, contactPerson, phone, mail, vatNumber, comment;
    };

    QString detail(QString Details::*field) const { return m_details ? (*m_details).*field : QString(); }
    void setDetail(QString Details::*field, const QString &value);

    qint64 m_parentContragentID = 0;
    qint64 m_managerID = 0;
    qint64 m_deferment = 0;
    std::unique_ptr<Details> m_details;
    mutable Manager *m_manager = nullptr;
    Decimal m_innerBalance;
    Decimal m_innerDiscount;
};
