#include "EmployeeAccountStatement.h"

#include <Account.h>
#include <Connector.h>
#include <DecimalHandler.h>
#include <Expend.h>
#include <Manager.h>
#include <PrintStatement.h>
#include <ReportPeriod.h>
#include <SqlRow.h>
#include <TableModel.h>

#include <QHash>

#include <optional>

EmployeeAccountStatement::Kind EmployeeAccountStatement::kindOf(const QString &reportType)
{
    return reportType == QLatin1String("employee") ? Kind::Employee : Kind::Account;
}

namespace {

Decimal money(double value)
{
    return Decimal::fromDouble(value).rounded(DecimalHandler::money());
}

} // namespace

bool EmployeeAccountStatement::documents(Connector &connector, Kind kind, qint64 id,
                                         const QString &dateCondition, const QVariantList &dates,
                                         const QString &tail, const OnDocument &onDocument)
{
    QVariantList params = dates;
    QString sql =
        QStringLiteral("SELECT id, doc_type_id, doc_number, date, doc_sum, converted_sum, account_from_id, "
                       "account_to_id, expend_id FROM money_doc WHERE ") +
        dateCondition;
    if (kind == Kind::Employee) {
        sql += QStringLiteral(" AND employee_id=? AND is_divident=0 AND is_confirmed=1 ");
        params << id;
    } else {
        // "+" keeps SQLite on the date index: through the account indexes it would read the
        // account's documents of every year and sort them.
        sql += QStringLiteral(" AND is_confirmed=1 AND (+account_from_id=? OR +account_to_id=?) ");
        params << id << id;
    }
    return connector.selectRows(sql + tail, params, [&onDocument](const SqlRow &row) {
        StatementDocument document;
        document.id = row.integer(0);
        document.kind = DocType::typeFromInt(row.integer(1));
        document.number = row.integer(2);
        document.date = row.integer(3);
        document.sum = money(row.real(4));
        if (document.kind == DocType::InnerTransaction)
            document.convertedSum = money(row.real(5));
        document.accountFromID = row.integer(6);
        document.accountToID = row.integer(7);
        document.expendID = row.integer(8);
        onDocument(std::move(document));
    });
}

Decimal EmployeeAccountStatement::balanceBefore(Connector &connector, Kind kind, qint64 id,
                                                const StatementDocument &document)
{
    const QString column = kind == Kind::Employee         ? QStringLiteral("manager_balance")
                           : document.accountFromID == id ? QStringLiteral("account_from_balance")
                                                          : QStringLiteral("account_to_balance");
    Decimal balance;
    connector.selectRows(QStringLiteral("SELECT %1 FROM money_doc WHERE id=?").arg(column), {document.id},
                         [&balance](const SqlRow &row) { balance = money(row.real(0)); });
    return balance;
}

Decimal EmployeeAccountStatement::startSaldo(Connector &connector, Kind kind, qint64 id, qint64 to,
                                             const StatementDocument *firstOfPeriod)
{
    if (firstOfPeriod)
        return balanceBefore(connector, kind, id, *firstOfPeriod);
    std::optional<StatementDocument> next;
    documents(connector, kind, id, ReportPeriod::afterCondition(), {to},
              QStringLiteral("ORDER BY date ASC, id ASC LIMIT 1"),
              [&next](StatementDocument &&document) { next = std::move(document); });
    if (next)
        return balanceBefore(connector, kind, id, *next);
    if (kind == Kind::Employee) {
        const std::unique_ptr<Manager> employee = connector.get<Manager>(id);
        return employee ? employee->innerBalance() : Decimal();
    }
    const std::unique_ptr<Account> account = connector.get<Account>(id);
    return account ? account->innerBalance() : Decimal();
}

QHash<qint64, QString> EmployeeAccountStatement::spendingNames(Connector &connector)
{
    QHash<qint64, QString> names;
    connector.selectRows(QStringLiteral("SELECT id, name FROM expend"), {},
                         [&names](const SqlRow &row) { names.insert(row.integer(0), row.text(1)); });
    return names;
}

void EmployeeAccountStatement::book(Turnover &turnover, Kind kind, qint64 id,
                                    const StatementDocument &document)
{
    // Sums of cents stay exact (far below 38 digits), so they are rounded once, when booked.
    const DocType type = document.kind;
    if (kind == Kind::Employee) {
        (type == DocType::MoneyFromEmployee ? turnover.incoming : turnover.outgoing) += document.sum;
        return;
    }
    if (type == DocType::MoneyFromContragent || type == DocType::MoneyFromEmployee ||
        type == DocType::MoneyAdd)
        turnover.incoming += document.sum;
    else if (type == DocType::InnerTransaction && document.accountToID == id)
        turnover.incoming += document.convertedSum;
    else
        turnover.outgoing += document.sum;
}

EmployeeAccountStatement::Rows EmployeeAccountStatement::compute(Connector &connector, Kind kind, qint64 id,
                                                                 const ReportPeriod &period)
{
    const QHash<qint64, QString> items = spendingNames(connector);
    Rows rows;
    rows.push_back(std::make_unique<EmployeeAccountReportRow>(tr("START PERIOD:")));
    std::optional<StatementDocument> first;
    Turnover turnover;
    const bool complete =
        documents(connector, kind, id, ReportPeriod::dateCondition(), period.bounds(),
                  QStringLiteral("ORDER BY date ASC, id ASC"), [&](StatementDocument &&document) {
                      if (!first)
                          first = document;
                      if (document.kind == DocType::MoneyToExpend)
                          document.expendName = items.value(document.expendID);
                      book(turnover, kind, id, document);
                      // The opening line is row 0, so documents count from 1.
                      const auto index = static_cast<qint64>(rows.size());
                      rows.push_back(std::make_unique<EmployeeAccountReportRow>(
                          std::move(document), kind == Kind::Account ? id : 0, index));
                  });
    if (!complete) {
        // A read that failed shows no documents, never those before the failure.
        rows.resize(1);
        turnover = {};
        first.reset();
    }
    const Decimal saldo = startSaldo(connector, kind, id, period.endSecond(), first ? &*first : nullptr);
    rows.front()->setStartSaldo(saldo);
    auto closing = std::make_unique<EmployeeAccountReportRow>(tr("END PERIOD:"));
    closing->setStartSaldo(saldo);
    closing->addToDebit(turnover.outgoing);
    closing->addToCredit(turnover.incoming);
    closing->setInnerFinishSaldo(
        (saldo + turnover.incoming - turnover.outgoing).rounded(DecimalHandler::money()));
    rows.push_back(std::move(closing));
    return rows;
}
