#include "EmployeeAccountReportRow.h"

#include <ModelsProtocol.h>
#include <PrintStatement.h>
#include <TableModel.h>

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

EmployeeAccountReportRow::EmployeeAccountReportRow(StatementDocument document, qint64 accountID, qint64 index)
    : ReportRow(Kind::Item, document.id, QStringLiteral("MoneyDocument")), m_line(std::move(document)),
      m_accountID(accountID), m_index(index)
{}

EmployeeAccountReportRow::~EmployeeAccountReportRow() = default;

const EmployeeAccountReportRow::Totals &EmployeeAccountReportRow::totals() const
{
    static const Totals none;
    const Totals *own = std::get_if<Totals>(&m_line);
    return own ? *own : none;
}

void EmployeeAccountReportRow::setStartSaldo(const Decimal &value)
{
    if (auto *own = std::get_if<Totals>(&m_line))
        own->startSaldo = value.rounded(DecimalHandler::money());
}

void EmployeeAccountReportRow::setInnerFinishSaldo(const Decimal &value)
{
    if (auto *own = std::get_if<Totals>(&m_line))
        own->finishSaldo = value;
}

void EmployeeAccountReportRow::addToDebit(const Decimal &amount)
{
    if (auto *own = std::get_if<Totals>(&m_line)) {
        own->debitSum = (own->debitSum + amount).rounded(DecimalHandler::money());
        own->finishSaldo = (own->finishSaldo - amount).rounded(DecimalHandler::money());
    }
}

void EmployeeAccountReportRow::addToCredit(const Decimal &amount)
{
    if (auto *own = std::get_if<Totals>(&m_line)) {
        own->creditSum = (own->creditSum + amount).rounded(DecimalHandler::money());
        own->finishSaldo = (own->finishSaldo + amount).rounded(DecimalHandler::money());
    }
}

QVariant EmployeeAccountReportRow::debit() const
{
    const StatementDocument *line = document();
    if (!line)
        return titleRow() ? amount(totals().debitSum) : ModelsProtocol::emptyText();
    const DocType kind = line->kind;
    if (kind.isOneOf({DocType::MoneyToContragent, DocType::MoneyToEmployee, DocType::MoneyToExpend}) ||
        (kind == DocType::InnerTransaction && line->accountFromID == m_accountID))
        return amount(line->sum);
    return ModelsProtocol::emptyText();
}

QVariant EmployeeAccountReportRow::credit() const
{
    const StatementDocument *line = document();
    if (!line)
        return titleRow() ? amount(totals().creditSum) : ModelsProtocol::emptyText();
    const DocType kind = line->kind;
    if (kind.isOneOf({DocType::MoneyFromContragent, DocType::MoneyFromEmployee, DocType::MoneyAdd}))
        return amount(line->sum);
    if (kind == DocType::InnerTransaction && line->accountToID == m_accountID)
        return amount(line->convertedSum);
    return ModelsProtocol::emptyText();
}

QVariant EmployeeAccountReportRow::valueForIdentifier(const QString &identifier) const
{
    const StatementDocument *line = document();
    if (identifier == QLatin1String("date"))
        return line ? QVariant(TableModel::dateFromSeconds(line->date)) : ModelsProtocol::emptyText();
    if (identifier == QLatin1String("name") && line)
        return line->journalName();
    if (identifier == PrintStatement::indexIdentifier() && line)
        return m_index;
    if (identifier == QLatin1String("startSaldo"))
        return titleRow() ? amount(totals().startSaldo) : ModelsProtocol::emptyText();
    if (identifier == QLatin1String("finishSaldo"))
        return titleRow() ? amount(totals().finishSaldo) : ModelsProtocol::emptyText();
    if (identifier == QLatin1String("debit"))
        return debit();
    if (identifier == QLatin1String("credit"))
        return credit();
    return ReportRow::valueForIdentifier(identifier);
}
