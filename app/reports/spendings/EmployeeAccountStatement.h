#pragma once

#include "EmployeeAccountReportRow.h"

#include <QCoreApplication>
#include <QHash>

#include <functional>

#include <memory>
#include <vector>

class Connector;
class ReportPeriod;

// The statement of one employee or one money account over a period, computed: the confirmed
// money documents that touch it dated in the period,
// in date order between an opening line with the start saldo and a closing line with the
// period's outgoing and incoming totals and the finish saldo. One read of the documents, one
// of the spending items' names, one of the balance stored on the first document; nothing is
// written.
class EmployeeAccountStatement
{
    Q_DECLARE_TR_FUNCTIONS(EmployeeAccountStatement)

public:
    enum class Kind { Employee, Account };
    using Rows = std::vector<std::unique_ptr<EmployeeAccountReportRow>>;

    // "employee" is the employee statement; any other text the account statement.
    static Kind kindOf(const QString &reportType);

    static Rows compute(Connector &connector, Kind kind, qint64 id, const ReportPeriod &period);

    // The balance before the first document of the period; for a period without documents the
    // balance stored on the earliest document at or after its end `to` (whole seconds) (as it was before that
    // posting), and the record's balance now only when none follows.
    static Decimal startSaldo(Connector &connector, Kind kind, qint64 id, qint64 to,
                              const StatementDocument *firstOfPeriod);

private:
    using OnDocument = std::function<void(StatementDocument &&)>;

    // The money documents of the employee or the account (columns by position), in one statement,
    // each handed on as read; false when the read failed.
    static bool documents(Connector &connector, Kind kind, qint64 id, const QString &dateCondition,
                          const QVariantList &dates, const QString &tail, const OnDocument &onDocument);
    // The employee's or the account's balance stored on the document (as it was before that
    // posting), read by id: only the first document's is needed, so no line reads them.
    static Decimal balanceBefore(Connector &connector, Kind kind, qint64 id,
                                 const StatementDocument &document);
    // The names of the spending items, by id (a small catalog, read whole).
    static QHash<qint64, QString> spendingNames(Connector &connector);
    // The period's money out and in, summed as read and booked on the closing line once.
    struct Turnover
    {
        Decimal outgoing;
        Decimal incoming;
    };
    static void book(Turnover &turnover, Kind kind, qint64 id, const StatementDocument &document);
};
