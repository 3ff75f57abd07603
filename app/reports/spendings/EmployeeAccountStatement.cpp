#include "EmployeeAccountStatement.h"

#include <Connector.h>
#include <Expend.h>
#include <PrintStatement.h>
#include <RecordNames.h>

#include <QHash>
#include <QSet>

EmployeeAccountStatement::Kind EmployeeAccountStatement::kindOf(const QString &reportType)
{
    return reportType == QLatin1String("employee") ? Kind::Employee : Kind::Account;
}

std::vector<std::unique_ptr<MoneyDocument>>
EmployeeAccountStatement::documents(Connector &connector, Kind kind, qint64 id, const QString &dateCondition,
                                    const QVariantList &dates, const QString &tail)
{
    QVariantList params = dates;
    QString condition = QStringLiteral("WHERE ") + dateCondition;
    if (kind == Kind::Employee) {
        condition += QStringLiteral(" AND employee_id=? AND is_divident=0 AND is_confirmed=1 ");
        params << id;
    } else {
        // "+" keeps SQLite on the date index: through the account indexes it would read the
        // account's documents of every year and sort them.
        condition += QStringLiteral(" AND is_confirmed=1 AND (+account_from_id=? OR +account_to_id=?) ");
        params << id << id;
    }
    std::vector<std::unique_ptr<MoneyDocument>> found =
        connector.freeSQLRowsOnly<MoneyDocument>(condition + tail, params);
    for (const std::unique_ptr<MoneyDocument> &document : found)
        document->setDocTypeFromTypeID();
    return found;
}

Decimal EmployeeAccountStatement::balanceBefore(Kind kind, qint64 id, const MoneyDocument &document)
{
    if (kind == Kind::Employee)
        return document.innerManagerBalance();
    return document.accountFromID() == id ? document.innerAccountFromBalance()
                                          : document.innerAccountToBalance();
}

Decimal EmployeeAccountStatement::startSaldo(Connector &connector, Kind kind, qint64 id, qint64 to,
                                             const MoneyDocument *firstOfPeriod)
{
    if (firstOfPeriod)
        return balanceBefore(kind, id, *firstOfPeriod);
    const auto next = documents(connector, kind, id, QStringLiteral("date>?"), {to},
                                QStringLiteral("ORDER BY date ASC, id ASC LIMIT 1"));
    if (!next.empty())
        return balanceBefore(kind, id, *next.front());
    if (kind == Kind::Employee) {
        const std::unique_ptr<Manager> employee = connector.get<Manager>(id);
        return employee ? employee->innerBalance() : Decimal();
    }
    const std::unique_ptr<Account> account = connector.get<Account>(id);
    return account ? account->innerBalance() : Decimal();
}

void EmployeeAccountStatement::nameSpendings(Connector &connector,
                                             const std::vector<std::unique_ptr<MoneyDocument>> &documents)
{
    QSet<qint64> ids;
    for (const std::unique_ptr<MoneyDocument> &document : documents) {
        if (document->docType() == DocType::MoneyToExpend)
            ids.insert(document->expendID());
    }
    const QHash<qint64, QString> names = RecordNames::read(connector, QStringLiteral("expend"), ids);
    for (const std::unique_ptr<MoneyDocument> &document : documents) {
        if (document->docType() == DocType::MoneyToExpend && document->expend())
            document->expend()->setName(names.value(document->expendID()));
    }
}

void EmployeeAccountStatement::book(EmployeeAccountReportRow &closing, Kind kind, qint64 id,
                                    const MoneyDocument &document)
{
    const DocType type = document.docType();
    if (kind == Kind::Employee) {
        if (type == DocType::MoneyFromEmployee)
            closing.addToCredit(document.innerDocSum());
        else
            closing.addToDebit(document.innerDocSum());
        return;
    }
    if (type == DocType::MoneyFromContragent || type == DocType::MoneyFromEmployee ||
        type == DocType::MoneyAdd)
        closing.addToCredit(document.innerDocSum());
    else if (type == DocType::InnerTransaction && document.accountToID() == id)
        closing.addToCredit(document.innerConvertedSum());
    else
        closing.addToDebit(document.innerDocSum());
}

EmployeeAccountStatement::Rows EmployeeAccountStatement::compute(Connector &connector, Kind kind, qint64 id,
                                                                 qint64 from, qint64 to)
{
    std::vector<std::unique_ptr<MoneyDocument>> found =
        documents(connector, kind, id, QStringLiteral("date>=? AND date<=?"), {from, to},
                  QStringLiteral("ORDER BY date ASC, id ASC"));
    nameSpendings(connector, found);
    const Decimal saldo = startSaldo(connector, kind, id, to, found.empty() ? nullptr : found.front().get());

    auto opening = std::make_unique<EmployeeAccountReportRow>(tr("START PERIOD:"));
    auto closing = std::make_unique<EmployeeAccountReportRow>(tr("END PERIOD:"));
    opening->setStartSaldo(saldo);
    closing->setStartSaldo(saldo);
    closing->setInnerFinishSaldo(saldo);

    Rows rows;
    rows.push_back(std::move(opening));
    for (std::unique_ptr<MoneyDocument> &document : found) {
        book(*closing, kind, id, *document);
        auto row =
            std::make_unique<EmployeeAccountReportRow>(std::move(document), kind == Kind::Account ? id : 0);
        // The opening line is row 0, so documents count from 1.
        row->setValue(PrintStatement::indexIdentifier(), qint64(rows.size()));
        rows.push_back(std::move(row));
    }
    rows.push_back(std::move(closing));
    return rows;
}
