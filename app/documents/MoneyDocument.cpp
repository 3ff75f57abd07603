#include "MoneyDocument.h"

MoneyDocument::MoneyDocument() = default;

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
    return journalNameOf(docType(), docNumber(), m_expend ? m_expend->name() : QString());
}

QString MoneyDocument::journalNameOf(DocType kind, qint64 number, const QString &expendName)
{
    return journalNamePrefix(kind, expendName) + QString::number(number);
}

QString MoneyDocument::journalNamePrefix(DocType kind, const QString &expendName)
{
    const QString spending = kind == DocType::MoneyToExpend ? " (" + expendName + ")" : QString();
    return tr("Money Document '") + tr(qPrintable(kind.name())) + "'" + spending + " #";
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
