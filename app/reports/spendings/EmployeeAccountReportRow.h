#pragma once

#include "StatementDocument.h"
#include <Decimal.h>
#include <DecimalHandler.h>

#include <ReportRow.h>

#include <QVariant>

#include <variant>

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
    // A document's line, numbered `index` (from 1); `accountID` is the account of an account
    // statement, else 0.
    EmployeeAccountReportRow(StatementDocument document, qint64 accountID, qint64 index);
    ~EmployeeAccountReportRow() override;

    bool titleRow() const { return isTitleRow(); }
    const StatementDocument *document() const { return std::get_if<StatementDocument>(&m_line); }
    qint64 accountID() const { return m_accountID; }

    // The saldos and the period's sums of an opening or closing line (zero on a document's).
    Decimal innerStartSaldo() const { return totals().startSaldo; }
    Decimal innerFinishSaldo() const { return totals().finishSaldo; }
    Decimal innerDebitSum() const { return totals().debitSum; }
    Decimal innerCreditSum() const { return totals().creditSum; }
    // The saldo rounded to the cent (bankers'); the finish saldo as given. A document's line
    // shows no saldo and keeps none.
    void setStartSaldo(const Decimal &value);
    void setInnerFinishSaldo(const Decimal &value);
    // Outgoing money: onto the debit, off the finish saldo; incoming the other way.
    void addToDebit(const Decimal &amount);
    void addToCredit(const Decimal &amount);

    // "date", "name", "startSaldo", "debit", "credit", "finishSaldo" (and the row's own values,
    // such as "index"); sums as decimals, the date as a date, empty text for what the row does
    // not show.
    QVariant valueForIdentifier(const QString &identifier) const override;

private:
    struct Totals
    {
        Decimal startSaldo;
        Decimal finishSaldo;
        Decimal debitSum;
        Decimal creditSum;
    };

    const Totals &totals() const;
    QVariant debit() const;
    QVariant credit() const;

    // A statement holds a line per document and two of totals: one or the other, never both
    // (a busy account's statement holds tens of thousands of lines).
    std::variant<Totals, StatementDocument> m_line;
    qint64 m_accountID = 0;
    qint64 m_index = 0;
};
