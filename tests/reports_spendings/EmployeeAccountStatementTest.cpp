#include "EmployeeAccountStatement.h"
#include "ReportsFixture.h"

#include <ReportPeriod.h>

#include <Account.h>
#include <Contragent.h>
#include <CurrencyStruct.h>
#include <Expend.h>
#include <Formatting.h>
#include <Manager.h>
#include <MoneyDocument.h>
#include <StatementPlans.h>

namespace {

using Kind = EmployeeAccountStatement::Kind;

// Each row as "name | date | start | debit | credit | finish", sums as amounts, dates as
// day.month, what a row does not show left empty.
QStringList lines(const EmployeeAccountStatement::Rows &rows)
{
    QStringList result;
    for (const auto &row : rows) {
        QStringList cells;
        for (const char *identifier : {"name", "date", "startSaldo", "debit", "credit", "finishSaldo"}) {
            const QVariant value = row->valueForIdentifier(QString::fromLatin1(identifier));
            if (value.canConvert<Decimal>() && value.userType() == qMetaTypeId<Decimal>())
                cells << Formatting::amountText(value.value<Decimal>());
            else if (value.userType() == QMetaType::QDateTime)
                cells << value.toDateTime().toString(QStringLiteral("d.M"));
            else
                cells << value.toString();
        }
        result << cells.join(QStringLiteral(" | "));
    }
    return result;
}

class Statements : public StatementsFixture
{
protected:
    void SetUp() override
    {
        StatementsFixture::SetUp();
        ann = addEmployee("Ann");
        rent = addSpending("Rent", addSpendingType("Office"));
        customer = addContragent("Acme");
    }

    EmployeeAccountStatement::Rows statement(Kind kind, qint64 id, const QDateTime &from, const QDateTime &to)
    {
        return EmployeeAccountStatement::compute(connector, kind, id, ReportPeriod(from, to));
    }

    qint64 ann = 0;
    qint64 rent = 0;
    qint64 customer = 0;
};

TEST_F(Statements, EmployeeStatementTotalsTheConfirmedDocumentsOfThePeriod)
{
    payEmployee(cash, bob, 40, at(2026, 3, 5));
    post(DocType::MoneyFromEmployee, 15, at(2026, 3, 8), [&](MoneyDocument &document) {
        document.settAccountTo(connector.get<Account>(cash).release());
        document.settEmployee(connector.get<Manager>(bob).release());
    });
    payEmployee(cash, bob, 100, at(2026, 3, 9), true);
    payEmployee(cash, ann, 7, at(2026, 3, 9));
    draft(DocType::MoneyToEmployee, 5, at(2026, 3, 10),
          [&](MoneyDocument &document) { document.settEmployee(connector.get<Manager>(bob).release()); });

    EXPECT_EQ(lines(statement(Kind::Employee, bob, at(2026, 3, 1, 0), at(2026, 3, 20, 0))),
              (QStringList{"START PERIOD: |  | 200.00 | 0.00 | 0.00 | 0.00",
                           "Money Document 'To Employee' #1 | 5.3 |  | 40.00 |  | ",
                           "Money Document 'From Employee' #1 | 8.3 |  |  | 15.00 | ",
                           "END PERIOD: |  | 200.00 | 40.00 | 15.00 | 175.00"}));
    EXPECT_EQ(employeeBalance(bob), 175) << "the finish saldo is the balance posting left";
}

TEST_F(Statements, AccountStatementFollowsTransfersInTwoCurrencies)
{
    const qint64 euros = addAccount("Euros", CurrencyStruct::EUR, 50);
    auto transfer = [&](qint64 from, qint64 to, double sum, double received, const QDateTime &date) {
        inputs.received = received;
        post(DocType::InnerTransaction, sum, date, [&](MoneyDocument &document) {
            document.settAccountFrom(connector.get<Account>(from).release());
            document.settAccountTo(connector.get<Account>(to).release());
        });
    };
    post(DocType::MoneyFromContragent, 100, at(2026, 3, 3), [&](MoneyDocument &document) {
        document.settAccountTo(connector.get<Account>(euros).release());
        document.setContragentID(customer);
    });
    pay(euros, rent, 30, at(2026, 3, 4));
    transfer(cash, euros, 10, 9.5, at(2026, 3, 6));
    transfer(euros, cash, 20, 21.4, at(2026, 3, 7));

    EXPECT_EQ(lines(statement(Kind::Account, euros, at(2026, 3, 1, 0), at(2026, 3, 31, 0))),
              (QStringList{"START PERIOD: |  | 50.00 | 0.00 | 0.00 | 0.00",
                           "Money Document 'From Counterparty' #1 | 3.3 |  |  | 100.00 | ",
                           "Money Document 'Expend' (Rent) #1 | 4.3 |  | 30.00 |  | ",
                           "Money Document 'Inner Transaction' #1 | 6.3 |  |  | 9.50 | ",
                           "Money Document 'Inner Transaction' #2 | 7.3 |  | 20.00 |  | ",
                           "END PERIOD: |  | 50.00 | 50.00 | 109.50 | 109.50"}));
    EXPECT_EQ(lines(statement(Kind::Account, cash, at(2026, 3, 1, 0), at(2026, 3, 31, 0))),
              (QStringList{"START PERIOD: |  | 1 000.00 | 0.00 | 0.00 | 0.00",
                           "Money Document 'Inner Transaction' #1 | 6.3 |  | 10.00 |  | ",
                           "Money Document 'Inner Transaction' #2 | 7.3 |  |  | 21.40 | ",
                           "END PERIOD: |  | 1 000.00 | 10.00 | 21.40 | 1 011.40"}));
    EXPECT_EQ(accountBalance(euros), 109.5);
    EXPECT_EQ(accountBalance(cash), 1011.4);
}

// An account's documents of a period are read in date order on the date index: through the
// account indexes SQLite would read the account's documents of every year and sort them.
TEST_F(Statements, AccountStatementReadsThePeriodInDateOrder)
{
    pay(cash, rent, 30, at(2026, 3, 4));
    payEmployee(cash, bob, 40, at(2026, 3, 10));
    const StatementPlans plans(connector.getDB());
    EXPECT_EQ(statement(Kind::Account, cash, at(2026, 3, 1, 0), at(2026, 3, 5, 0)).size(), 3u);
    EXPECT_EQ(statement(Kind::Account, cash, at(2026, 2, 1, 0), at(2026, 2, 5, 0)).size(), 2u);
    int read = 0;
    for (const QString &sql : plans.statements()) {
        if (!sql.contains(QLatin1String("account_from_id")))
            continue;
        ++read;
        const QString plan = plans.planOf(sql).join(QLatin1Char('\n'));
        EXPECT_TRUE(plan.contains(QLatin1String("money_doc_date"))) << plan.toStdString();
        EXPECT_FALSE(plan.contains(QLatin1String("TEMP B-TREE"))) << plan.toStdString();
    }
    EXPECT_EQ(read, 2); // the period's documents and the first one after an empty period
}

TEST_F(Statements, APeriodWithoutDocumentsOpensWithTheBalanceOfItsTime)
{
    payEmployee(cash, bob, 40, at(2026, 3, 10));
    payEmployee(cash, bob, 60, at(2026, 3, 20));
    struct Case
    {
        Kind kind;
        qint64 id;
        QDateTime from;
        QDateTime to;
        QString saldo;
    };
    const QList<Case> cases = {
        // Before every document: what the first one after found, not today's balance.
        {Kind::Employee, bob, at(2026, 3, 1, 0), at(2026, 3, 9, 0), "200.00"},
        {Kind::Employee, bob, at(2026, 3, 11, 0), at(2026, 3, 19, 0), "160.00"},
        {Kind::Account, cash, at(2026, 3, 11, 0), at(2026, 3, 19, 0), "960.00"},
        // A document at To's moment belongs to the next period: this one holds none.
        {Kind::Employee, bob, at(2026, 3, 11, 0), at(2026, 3, 20), "160.00"},
        {Kind::Account, cash, at(2026, 3, 11, 0), at(2026, 3, 20), "960.00"},
        // After the last: the balance now.
        {Kind::Employee, bob, at(2026, 3, 21, 0), at(2026, 3, 25, 0), "100.00"},
        {Kind::Account, cash, at(2026, 3, 21, 0), at(2026, 3, 25, 0), "900.00"},
        // Nobody: nothing to read.
        {Kind::Employee, 999, at(2026, 3, 1, 0), at(2026, 3, 25, 0), "0.00"},
    };
    for (const Case &c : cases) {
        const QStringList found = lines(statement(c.kind, c.id, c.from, c.to));
        EXPECT_EQ(found, (QStringList{"START PERIOD: |  | " + c.saldo + " | 0.00 | 0.00 | 0.00",
                                      "END PERIOD: |  | " + c.saldo + " | 0.00 | 0.00 | " + c.saldo}))
            << c.from.toString().toStdString();
    }
}

// A period counts from From's moment, included, to To's, not included: a document at 00:00 is in
// the day it names, never in the day before too.
TEST_F(Statements, ADocumentAtABoundIsInTheLaterOfTwoAdjacentPeriodsOnly)
{
    payEmployee(cash, bob, 1, at(2026, 3, 10, 0));
    payEmployee(cash, bob, 2, at(2026, 3, 11, 0));
    payEmployee(cash, bob, 4, at(2026, 3, 11, 1));
    payEmployee(cash, bob, 8, at(2026, 3, 12, 0));
    struct Case
    {
        Kind kind;
        qint64 id;
        QDateTime from;
        QDateTime to;
        QString closing;
    };
    const QList<Case> cases = {
        {Kind::Employee, bob, at(2026, 3, 10, 0), at(2026, 3, 11, 0),
         "END PERIOD: |  | 200.00 | 1.00 | 0.00 | 199.00"},
        {Kind::Employee, bob, at(2026, 3, 11, 0), at(2026, 3, 12, 0),
         "END PERIOD: |  | 199.00 | 6.00 | 0.00 | 193.00"},
        {Kind::Employee, bob, at(2026, 3, 10, 0), at(2026, 3, 12, 0),
         "END PERIOD: |  | 200.00 | 7.00 | 0.00 | 193.00"},
        {Kind::Account, cash, at(2026, 3, 10, 0), at(2026, 3, 11, 0),
         "END PERIOD: |  | 1 000.00 | 1.00 | 0.00 | 999.00"},
        {Kind::Account, cash, at(2026, 3, 11, 0), at(2026, 3, 12, 0),
         "END PERIOD: |  | 999.00 | 6.00 | 0.00 | 993.00"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(lines(statement(c.kind, c.id, c.from, c.to)).last(), c.closing)
            << c.from.toString().toStdString() << " - " << c.to.toString().toStdString();
}

} // namespace
