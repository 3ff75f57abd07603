#pragma once

#include "Account.h"
#include "DocumentModel.h"
#include "Expend.h"

// A money document: money received from or paid to a counterparty or an employee, paid for a
// spending item, moved between two accounts or added to an account. Posting records the
// balances it found and, for a transfer, the amount received.
class MoneyDocument : public DocumentModel
{
    Q_OBJECT
    Q_PROPERTY(qint64 accountFromID READ accountFromID WRITE setAccountFromID)
    Q_PROPERTY(qint64 accountToID READ accountToID WRITE setAccountToID)
    Q_PROPERTY(bool loans READ loans WRITE setLoans)
    Q_PROPERTY(qint64 employeeID READ employeeID WRITE setEmployeeID)
    Q_PROPERTY(qint64 expendID READ expendID WRITE setExpendID)
    Q_PROPERTY(bool variable READ variable WRITE setVariable)
    Q_PROPERTY(bool divident READ divident WRITE setDivident)
    Q_PROPERTY(double exchangeRate READ exchangeRate WRITE setExchangeRate)
    Q_PROPERTY(Account *accountFrom READ accountFrom WRITE setAccountFrom)
    Q_PROPERTY(Account *accountTo READ accountTo WRITE setAccountTo)
    Q_PROPERTY(Manager *employee READ employee WRITE setEmployee)
    Q_PROPERTY(Expend *expend READ expend WRITE setExpend)
    Q_PROPERTY(Decimal innerExchangeRate READ innerExchangeRate WRITE setInnerExchangeRate)
    Q_PROPERTY(Decimal innerConvertedSum READ innerConvertedSum WRITE setInnerConvertedSum)
    Q_PROPERTY(double convertedSum READ convertedSum WRITE setConvertedSum)
    Q_PROPERTY(double accountFromBalance READ accountFromBalance WRITE setAccountFromBalance)
    Q_PROPERTY(double accountToBalance READ accountToBalance WRITE setAccountToBalance)
    Q_PROPERTY(double managerBalance READ managerBalance WRITE setManagerBalance)
    Q_PROPERTY(Decimal innerAccountFromBalance READ innerAccountFromBalance WRITE setInnerAccountFromBalance)
    Q_PROPERTY(Decimal innerAccountToBalance READ innerAccountToBalance WRITE setInnerAccountToBalance)
    Q_PROPERTY(Decimal innerManagerBalance READ innerManagerBalance WRITE setInnerManagerBalance)

public:
    Q_INVOKABLE MoneyDocument();

    qint64 accountFromID() const { return m_accountFromID; }
    void setAccountFromID(qint64 value) { m_accountFromID = value; }
    qint64 accountToID() const { return m_accountToID; }
    void setAccountToID(qint64 value) { m_accountToID = value; }
    bool loans() const { return m_loans; }
    void setLoans(bool value) { m_loans = value; }
    qint64 employeeID() const { return m_employeeID; }
    void setEmployeeID(qint64 value) { m_employeeID = value; }
    qint64 expendID() const { return m_expendID; }
    void setExpendID(qint64 value) { m_expendID = value; }
    bool variable() const { return m_variable; }
    void setVariable(bool value) { m_variable = value; }
    bool divident() const { return m_divident; }
    void setDivident(bool value) { m_divident = value; }

    double exchangeRate() const { return m_innerExchangeRate.toDouble(); }
    void setExchangeRate(double value);
    Account *accountFrom() const { return relatedOrPlaceholder(m_accountFrom); }
    void setAccountFrom(Account *account) { replaceRelated(m_accountFrom, account); }
    Account *accountTo() const { return relatedOrPlaceholder(m_accountTo); }
    void setAccountTo(Account *account) { replaceRelated(m_accountTo, account); }
    Manager *employee() const { return relatedOrPlaceholder(m_employee); }
    void setEmployee(Manager *employee) { replaceRelated(m_employee, employee); }
    Expend *expend() const { return relatedOrPlaceholder(m_expend); }
    void setExpend(Expend *expend) { replaceRelated(m_expend, expend); }

    void settAccountFrom(Account *account);
    void settAccountTo(Account *account);
    void settEmployee(Manager *employee);
    void settExpend(Expend *expend);

    Decimal innerExchangeRate() const { return m_innerExchangeRate; }
    void setInnerExchangeRate(const Decimal &value) { m_innerExchangeRate = value; }
    Decimal innerConvertedSum() const { return m_innerConvertedSum; }
    void setInnerConvertedSum(const Decimal &value) { m_innerConvertedSum = value; }
    double convertedSum() const { return m_innerConvertedSum.toDouble(); }
    void setConvertedSum(double value) { m_innerConvertedSum = rounded(value); }
    double accountFromBalance() const { return m_innerAccountFromBalance.toDouble(); }
    void setAccountFromBalance(double value) { m_innerAccountFromBalance = rounded(value); }
    double accountToBalance() const { return m_innerAccountToBalance.toDouble(); }
    void setAccountToBalance(double value) { m_innerAccountToBalance = rounded(value); }
    double managerBalance() const { return m_innerManagerBalance.toDouble(); }
    void setManagerBalance(double value) { m_innerManagerBalance = rounded(value); }
    Decimal innerAccountFromBalance() const { return m_innerAccountFromBalance; }
    void setInnerAccountFromBalance(const Decimal &value) { m_innerAccountFromBalance = value; }
    Decimal innerAccountToBalance() const { return m_innerAccountToBalance; }
    void setInnerAccountToBalance(const Decimal &value) { m_innerAccountToBalance = value; }
    Decimal innerManagerBalance() const { return m_innerManagerBalance; }
    void setInnerManagerBalance(const Decimal &value) { m_innerManagerBalance = value; }

    // Bankers' rounding at 4 places: the exchange rate's own handler.
    const DecimalHandler &exchangeHandler() const { return m_exchangeHandler; }

    QString journalName() const override;
    // The same from the kind, number and spending item's name (journal rows read as rows).
    static QString journalNameOf(DocType kind, qint64 number, const QString &expendName);
    // journalNameOf up to the number, for lists naming many documents of one kind and item.
    static QString journalNamePrefix(DocType kind, const QString &expendName);
    QString name() const override;
    QVariant valueForIdentifier(const QString &identifier) const override;

private:
    qint64 m_accountFromID = 0;
    qint64 m_accountToID = 0;
    bool m_loans = false;
    qint64 m_employeeID = 0;
    qint64 m_expendID = 0;
    bool m_variable = false;
    bool m_divident = false;
    // Made when first asked for.
    mutable Account *m_accountFrom = nullptr;
    mutable Account *m_accountTo = nullptr;
    mutable Manager *m_employee = nullptr;
    mutable Expend *m_expend = nullptr;
    Decimal m_innerExchangeRate = Decimal(1);
    DecimalHandler m_exchangeHandler = DecimalHandler(DecimalHandler::Mode::Bankers, 4);
    Decimal m_innerConvertedSum;
    Decimal m_innerAccountFromBalance;
    Decimal m_innerAccountToBalance;
    Decimal m_innerManagerBalance;
};
