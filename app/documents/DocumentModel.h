#pragma once

#include "Contragent.h"
#include "Manager.h"
#include "TableModelWithNumbers.h"

#include <Decimal.h>
#include <DocType.h>

#include <QColor>
#include <QDateTime>

// Base of every document: kind, date, number, counterparty, employee, sum, flags, parent
// document, due date, amount left to pay and the counterparty balance recorded at posting.
// The program only creates the three families derived from it.
class DocumentModel : public TableModelWithNumbers
{
    Q_OBJECT
    Q_PROPERTY(qint64 docTypeID READ docTypeID WRITE setDocTypeID)
    Q_PROPERTY(qint64 date READ date WRITE setDate)
    Q_PROPERTY(qint64 docNumber READ docNumber WRITE setDocNumber)
    Q_PROPERTY(qint64 contragentID READ contragentID WRITE setContragentID)
    Q_PROPERTY(double docSum READ docSum WRITE setDocSum)
    Q_PROPERTY(qint64 managerID READ managerID WRITE setManagerID)
    Q_PROPERTY(QString comment READ comment WRITE setComment)
    Q_PROPERTY(bool confirmed READ confirmed WRITE setConfirmed)
    Q_PROPERTY(bool correction READ correction WRITE setCorrection)
    Q_PROPERTY(qint64 parentDocID READ parentDocID WRITE setParentDocID)
    Q_PROPERTY(qint64 parentDocTypeID READ parentDocTypeID WRITE setParentDocTypeID)
    Q_PROPERTY(qint64 payToDate READ payToDate WRITE setPayToDate)
    Q_PROPERTY(double leftToPay READ leftToPay WRITE setLeftToPay)
    Q_PROPERTY(Manager *manager READ manager WRITE setManager)
    Q_PROPERTY(Contragent *contragent READ contragent WRITE setContragent)
    Q_PROPERTY(QString managerName READ managerName)
    Q_PROPERTY(QString contragentName READ contragentName)
    Q_PROPERTY(QString journalName READ journalName)
    Q_PROPERTY(QString name READ name)
    Q_PROPERTY(double contragentBalance READ contragentBalance WRITE setContragentBalance)
    Q_PROPERTY(QDateTime innerDate READ innerDate WRITE setInnerDate)
    Q_PROPERTY(Decimal innerDocSum READ innerDocSum WRITE setInnerDocSum)
    Q_PROPERTY(Decimal innerLeftToPay READ innerLeftToPay WRITE setInnerLeftToPay)
    Q_PROPERTY(Decimal innerContragentBalance READ innerContragentBalance WRITE setInnerContragentBalance)

public:
    Q_INVOKABLE DocumentModel();

    qint64 docTypeID() const { return m_docTypeID; }
    void setDocTypeID(qint64 value) { m_docTypeID = value; }
    qint64 date() const;
    void setDate(qint64 seconds);
    qint64 docNumber() const { return m_docNumber; }
    void setDocNumber(qint64 value) { m_docNumber = value; }
    qint64 contragentID() const { return m_contragentID; }
    void setContragentID(qint64 value) { m_contragentID = value; }
    double docSum() const { return m_innerDocSum.toDouble(); }
    void setDocSum(double value) { m_innerDocSum = rounded(value); }
    qint64 managerID() const { return m_managerID; }
    void setManagerID(qint64 value) { m_managerID = value; }
    QString comment() const { return m_comment; }
    void setComment(const QString &value) { m_comment = value; }
    bool confirmed() const { return m_confirmed; }
    void setConfirmed(bool value) { m_confirmed = value; }
    bool correction() const { return m_correction; }
    void setCorrection(bool value) { m_correction = value; }
    qint64 parentDocID() const { return m_parentDocID; }
    void setParentDocID(qint64 value) { m_parentDocID = value; }
    qint64 parentDocTypeID() const { return m_parentDocTypeID; }
    void setParentDocTypeID(qint64 value) { m_parentDocTypeID = value; }
    virtual qint64 payToDate() const { return m_payToDate; }
    virtual void setPayToDate(qint64 value) { m_payToDate = value; }
    double leftToPay() const { return m_innerLeftToPay.toDouble(); }
    void setLeftToPay(double value) { m_innerLeftToPay = rounded(value); }

    Manager *manager() const { return relatedOrPlaceholder(m_manager); }
    void setManager(Manager *manager);
    Contragent *contragent() const { return relatedOrPlaceholder(m_contragent); }
    void setContragent(Contragent *contragent);
    QString managerName() const;
    QString contragentName() const;
    virtual QString journalName() const;
    // A product document's journal name from its kind and number alone (report rows read as
    // rows, without a document record).
    static QString journalNameOf(DocType kind, qint64 number);
    virtual QString name() const;
    // Blue once confirmed, the system red before.
    QColor titleFontColor() const;

    double contragentBalance() const { return m_innerContragentBalance.toDouble(); }
    void setContragentBalance(double value) { m_innerContragentBalance = rounded(value); }
    QDateTime innerDate() const { return m_innerDate; }
    void setInnerDate(const QDateTime &value) { m_innerDate = value; }
    Decimal innerDocSum() const { return m_innerDocSum; }
    void setInnerDocSum(const Decimal &value) { m_innerDocSum = value; }
    Decimal innerLeftToPay() const { return m_innerLeftToPay; }
    void setInnerLeftToPay(const Decimal &value) { m_innerLeftToPay = value; }
    Decimal innerContragentBalance() const { return m_innerContragentBalance; }
    void setInnerContragentBalance(const Decimal &value) { m_innerContragentBalance = value; }

    DocType docType() const { return m_docType; }
    void setDocType(DocType type) { m_docType = type; }
    void insertManager(Manager *manager);
    void insertContragent(Contragent *contragent);
    void setDocTypeAndTypeID(DocType type);
    void setDocTypeFromTypeID();

protected:
    // "<head>'<kind name>' #<number>", the kind's name looked up.
    QString kindAndNumber(const QString &localisedHead) const;
    static QString kindAndNumber(const QString &localisedHead, DocType kind, qint64 number);
    QString readOrWrite() const;
    // The document journal's columns; "stockFrom" and "stockTo" show the given texts.
    QVariant journalColumn(const QString &identifier, const QString &stockFromText,
                           const QString &stockToText) const;

private:
    qint64 m_docTypeID = 0;
    qint64 m_docNumber = 0;
    qint64 m_contragentID = 0;
    qint64 m_managerID = 0;
    QString m_comment;
    bool m_confirmed = false;
    bool m_correction = false;
    qint64 m_parentDocID = 0;
    qint64 m_parentDocTypeID = 0;
    qint64 m_payToDate = 0;
    // Made when first asked for (a report reads documents by the thousand and asks for none).
    mutable Manager *m_manager = nullptr;
    mutable Contragent *m_contragent = nullptr;
    QDateTime m_innerDate;
    Decimal m_innerDocSum;
    Decimal m_innerLeftToPay;
    Decimal m_innerContragentBalance;
    DocType m_docType = DocType::NilType;
};
