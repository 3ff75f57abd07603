#include "EmployeeAccountReportRow.h"

#include <ModelsProtocol.h>

namespace {
QVariant amount(const Decimal &value)
{
    return QVariant::fromValue(value);
}
} // namespace

EmployeeAccountReportRow::EmployeeAccountReportRow(const QString &name) : ReportRow(Kind::Title)
{
    setValue(QStringLiteral("name"), name);
}

EmployeeAccountReportRow::EmployeeAccountReportRow(StatementDocument document, qint64 accountID)
    : ReportRow(Kind::Item, document.id, QStringLiteral("MoneyDocument")), m_document(std::move(document)),
      m_accountID(accountID)
{}

EmployeeAccountReportRow::~EmployeeAccountReportRow() = default;

void EmployeeAccountReportRow::addToDebit(const Decimal &amount)
{
    m_debitSum = (m_debitSum + amount).rounded(DecimalHandler::money());
    m_finishSaldo = (m_finishSaldo - amount).rounded(DecimalHandler::money());
}

void EmployeeAccountReportRow::addToCredit(const Decimal &amount)
{
    m_creditSum = (m_creditSum + amount).rounded(DecimalHandler::money());
    m_finishSaldo = (m_finishSaldo + amount).rounded(DecimalHandler::money());
}

QVariant EmployeeAccountReportRow::debit() const
{
    if (titleRow())
        return amount(m_debitSum);
    if (!m_document)
        return ModelsProtocol::emptyText();
    const DocType kind = m_document->kind;
    if (kind.isOneOf({DocType::MoneyToContragent, DocType::MoneyToEmployee, DocType::MoneyToExpend}) ||
        (kind == DocType::InnerTransaction && m_document->accountFromID == m_accountID))
        return amount(m_document->sum);
    return ModelsProtocol::emptyText();
}

QVariant EmployeeAccountReportRow::credit() const
{
    if (titleRow())
        return amount(m_creditSum);
    if (!m_document)
        return ModelsProtocol::emptyText();
    const DocType kind = m_document->kind;
    if (kind.isOneOf({DocType::MoneyFromContragent, DocType::MoneyFromEmployee, DocType::MoneyAdd}))
        return amount(m_document->sum);
    if (kind == DocType::InnerTransaction && m_document->accountToID == m_accountID)
        return amount(m_document->convertedSum);
    return ModelsProtocol::emptyText();
}

QVariant EmployeeAccountReportRow::valueForIdentifier(const QString &identifier) const
{
    if (identifier == QLatin1String("date"))
        return m_document ? QVariant(m_document->date) : ModelsProtocol::emptyText();
    if (identifier == QLatin1String("name") && m_document)
        return m_document->journalName();
    if (identifier == QLatin1String("startSaldo"))
        return titleRow() ? amount(m_startSaldo) : ModelsProtocol::emptyText();
    if (identifier == QLatin1String("finishSaldo"))
        return titleRow() ? amount(m_finishSaldo) : ModelsProtocol::emptyText();
    if (identifier == QLatin1String("debit"))
        return debit();
    if (identifier == QLatin1String("credit"))
        return credit();
    return ReportRow::valueForIdentifier(identifier);
}
