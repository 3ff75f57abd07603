#include "MoneyDocument.h"

MoneyDocument::MoneyDocument()
{
    setAccountFrom(new Account);
    setAccountTo(new Account);
    setEmployee(new Manager);
    setExpend(new Expend);
}

void MoneyDocument::setExchangeRate(double value)
{
    m_innerExchangeRate = Decimal::fromDouble(value).rounded(m_exchangeHandler);
}

void MoneyDocument::settAccountFrom(Account *account)
{
    setAccountFrom(account);
    m_accountFromID = account ? account->id() : 0;
}

void MoneyDocument::settAccountTo(Account *account)
{
    setAccountTo(account);
    m_accountToID = account ? account->id() : 0;
}

void MoneyDocument::settEmployee(Manager *employee)
{
    setEmployee(employee);
    m_employeeID = employee ? employee->id() : 0;
}

void MoneyDocument::settExpend(Expend *expend)
{
    setExpend(expend);
    m_expendID = expend ? expend->id() : 0;
}

QString MoneyDocument::journalName() const
{
    const QString spending = docType() == DocType::MoneyToExpend
                                 ? " (" + (m_expend ? m_expend->name() : QString()) + ")"
                                 : QString();
    return tr("Money Document '") + tr(qPrintable(docType().name())) + "'" + spending + " #" +
           QString::number(docNumber());
}

QString MoneyDocument::name() const
{
    return kindAndNumber(tr("Money Document '")) + readOrWrite();
}

QVariant MoneyDocument::valueForIdentifier(const QString &identifier) const
{
    return journalColumn(identifier, m_accountFrom ? m_accountFrom->name() : QString(),
                         m_accountTo ? m_accountTo->name() : QString());
}
