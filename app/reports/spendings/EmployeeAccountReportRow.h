#pragma once

#include "StatementDocument.h"
#include <Decimal.h>
#include <DecimalHandler.h>

#include <ReportRow.h>

#include <QVariant>

#include <optional>

// One line of the statement of an employee or an account: the opening or the closing line
// (a title row with saldos and, on the closing line, the period's outgoing and incoming
// totals), or one confirmed money document, whose debit and credit are read from the document
// and the account the statement is about.
class EmployeeAccountReportRow : public ReportRow
{
    Q_OBJECT

public:
    // An opening or closing line.
    explicit EmployeeAccountReportRow(const QString &name);
    // A document's line; `accountID` is the account of an account statement, else 0.
    EmployeeAccountReportRow(StatementDocument document, qint64 accountID);
    ~EmployeeAccountReportRow() override;

    bool titleRow() const { return isTitleRow(); }
    const StatementDocument *document() const { return m_document ? &*m_document : nullptr; }
    qint64 accountID() const { return m_accountID; }

    Decimal innerStartSaldo() const { return m_startSaldo; }
    Decimal innerFinishSaldo() const { return m_finishSaldo; }
    Decimal innerDebitSum() const { return m_debitSum; }
    Decimal innerCreditSum() const { return m_creditSum; }
    // The saldo rounded to the cent (bankers'); the finish saldo as given.
    void setStartSaldo(const Decimal &value) { m_startSaldo = value.rounded(DecimalHandler::money()); }
    void setInnerFinishSaldo(const Decimal &value) { m_finishSaldo = value; }
    // Outgoing money: onto the debit, off the finish saldo; incoming the other way.
    void addToDebit(const Decimal &amount);
    void addToCredit(const Decimal &amount);

    // "date", "name", "startSaldo", "debit", "credit", "finishSaldo" (and the row's own values,
    // such as "index"); sums as decimals, the date as a date, empty text for what the row does
    // not show.
    QVariant valueForIdentifier(const QString &identifier) const override;

private:
    QVariant debit() const;
    QVariant credit() const;

    std::optional<StatementDocument> m_document;
    qint64 m_accountID = 0;
    Decimal m_startSaldo;
    Decimal m_finishSaldo;
    Decimal m_debitSum;
    Decimal m_creditSum;
};
