#include "ContragentReportsFixture.h"

#include <ContragentPeriodQueries.h>
#include <ContragentStatementQueries.h>
#include <DocumentModel.h>
#include <StatementPlans.h>

namespace {

class ContragentPeriodQueriesTest : public ContragentReportsFixture
{
protected:
    qint64 from = seconds(2026, 3, 1, 0);
    qint64 to = seconds(2026, 4, 1, 0);
};

QString text(const Decimal &value)
{
    return value.toString();
}

} // namespace

// Every kind on its side, across the three tables; the period includes its start and excludes
// its end; drafts and documents of other counterparties stay out.
TEST_F(ContragentPeriodQueriesTest, TurnoverBooksEachKindOnItsSideOverThePeriod)
{
    const qint64 acme = addContragent(QStringLiteral("Acme"));
    const qint64 bolt = addContragent(QStringLiteral("Bolt"));
    struct Case
    {
        DocType kind;
        QDateTime date;
        double sum;
        bool confirmed;
    };
    const Case cases[] = {
        {DocType::MoneyFromContragent, at(2026, 3, 2), 100.10, true}, // credit
        {DocType::BuyProduct, at(2026, 3, 3), 200.20, true},          // credit
        {DocType::BuyProperty, at(2026, 3, 4), 300.30, true},         // credit
        {DocType::Return, at(2026, 3, 5), 0.05, true},                // credit
        {DocType::MoneyToContragent, at(2026, 3, 6), 10.01, true},    // debit
        {DocType::SellProduct, at(2026, 3, 7), 20.02, true},          // debit
        {DocType::SellProperty, at(2026, 3, 8), 30.03, true},         // debit
        {DocType::MoveProduct, at(2026, 3, 9), 0.07, true},           // any other kind: debit
        {DocType::SellProduct, at(2026, 4, 1, 0), 1000, true},        // exactly at the end: out
        {DocType::SellProduct, at(2026, 3, 1, 0), 5000, true},        // exactly at the start: in
        {DocType::SellProduct, at(2026, 3, 10), 7000, false},         // draft: out
        {DocType::SellProduct, at(2026, 4, 1, 1), 9000, true},        // after the end: out
    };
    for (const Case &c : cases)
        addDocument(c.kind, acme, c.date, c.sum, 0, c.confirmed);
    addDocument(DocType::BuyProduct, bolt, at(2026, 3, 15), 42, 0);
    addDocument(DocType::MoneyToExpend, 0, at(2026, 3, 15), 77, 0);

    const auto turnover = ContragentPeriodQueries::turnover(connector, from, to);
    ASSERT_EQ(turnover.size(), 2);
    EXPECT_EQ(text(turnover.value(acme).credit), QStringLiteral("600.65"));
    EXPECT_EQ(text(turnover.value(acme).debit), QStringLiteral("5060.13"));
    EXPECT_EQ(text(turnover.value(bolt).credit), QStringLiteral("42"));
    EXPECT_EQ(text(turnover.value(bolt).debit), QStringLiteral("0"));
}

// An older file may hold sums finer than a cent: each document's sum rounds half to even on its
// own, as the statement's lines read it (0.005 is 0.00 in both, never 0.01 in one of them).
TEST_F(ContragentPeriodQueriesTest, EachDocumentsSumRoundsHalfToEvenAsTheStatementReadsIt)
{
    struct Case
    {
        QStringList stored;
        const char *debit;
    };
    const Case cases[] = {
        {{"0.005"}, "0"},           {{"0.015", "0.025"}, "0.04"},
        {{"2.675"}, "2.68"},        {{"0.125", "0.01"}, "0.13"},
        {{"-0.005", "1.005"}, "1"},
    };
    for (const Case &c : cases) {
        const qint64 contragent = addContragent(QLatin1String(c.debit));
        int day = 2;
        for (const QString &sum : c.stored) {
            const bool money = day % 2 == 0;
            const qint64 id = addDocument(money ? DocType::MoneyToContragent : DocType::SellProduct,
                                          contragent, at(2026, 3, day++), 1, 0);
            ASSERT_TRUE(connector.execService(QStringLiteral("UPDATE %1 SET doc_sum=%2 WHERE id=%3")
                                                  .arg(money ? "money_doc" : "product_doc", sum)
                                                  .arg(id)));
        }
        const Decimal debit = ContragentPeriodQueries::turnover(connector, from, to).value(contragent).debit;
        Decimal statement;
        for (const auto &document : ContragentStatementQueries::documents(connector, contragent, from, to))
            statement = statement + document.sum;
        EXPECT_EQ(text(debit), QLatin1String(c.debit)) << c.stored.join(' ').toStdString();
        EXPECT_EQ(text(statement), QLatin1String(c.debit)) << c.stored.join(' ').toStdString();
    }
}

// The balance before the earliest confirmed document at or after a date, whichever table holds
// it; on equal dates the product document wins over the fixed-asset and the money document.
TEST_F(ContragentPeriodQueriesTest, BalanceBeforeTheEarliestDocumentAfterADate)
{
    const qint64 acme = addContragent(QStringLiteral("Acme"));
    const qint64 bolt = addContragent(QStringLiteral("Bolt"));
    const qint64 idle = addContragent(QStringLiteral("Idle"));
    const qint64 edge = addContragent(QStringLiteral("Edge"));
    addDocument(DocType::MoneyFromContragent, acme, at(2026, 3, 20), 5, 30);
    addDocument(DocType::SellProperty, acme, at(2026, 3, 10), 5, 20);
    addDocument(DocType::SellProduct, acme, at(2026, 3, 15), 5, 10);
    addDocument(DocType::SellProduct, acme, at(2026, 2, 1), 5, 999);        // before: out
    addDocument(DocType::SellProduct, acme, at(2026, 3, 5), 5, 888, false); // draft: out
    addDocument(DocType::MoneyToContragent, bolt, at(2026, 5, 1), 5, -7.5);
    addDocument(DocType::SellProperty, bolt, at(2026, 5, 1), 5, -8.5);
    addDocument(DocType::SellProduct, bolt, at(2026, 5, 1), 5, -9.5);
    addDocument(DocType::SellProduct, idle, at(2026, 1, 1), 5, 1);
    addDocument(DocType::SellProduct, edge, at(2026, 2, 28, 23), 5, 2); // before: out
    addDocument(DocType::SellProduct, edge, at(2026, 3, 1, 0), 5, 4);   // at the date: in

    const auto all = ContragentPeriodQueries::balancesBefore(connector, from);
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(text(all.value(edge)), QStringLiteral("4"));
    EXPECT_EQ(text(all.value(acme)), QStringLiteral("20"));
    EXPECT_EQ(text(all.value(bolt)), QStringLiteral("-9.5"));

    const auto one = ContragentPeriodQueries::balancesBefore(connector, from, bolt);
    EXPECT_EQ(one.keys(), QList<qint64>{bolt});
}

// The period's documents give the turnover and the opening saldo at once; only a counterparty
// without a document in the period takes its saldo from the first later one (else none: the
// stored balance). No statement walks a whole document table: each searches a date index.
TEST_F(ContragentPeriodQueriesTest, OnePassOverThePeriodThroughTheDateIndexes)
{
    const qint64 acme = addContragent(QStringLiteral("Acme"));
    const qint64 idle = addContragent(QStringLiteral("Idle"));
    const qint64 gone = addContragent(QStringLiteral("Gone"));
    addDocument(DocType::MoneyToContragent, acme, at(2026, 3, 10), 4, 20);
    addDocument(DocType::SellProduct, acme, at(2026, 3, 10), 6, 10);
    addDocument(DocType::SellProduct, acme, at(2026, 5, 1), 1, 99);
    addDocument(DocType::BuyProduct, idle, at(2026, 6, 2), 5, 7);
    addDocument(DocType::SellProperty, idle, at(2026, 5, 2), 5, 8);
    addDocument(DocType::SellProduct, gone, at(2026, 1, 2), 5, 3);

    const StatementPlans plans(connector.getDB());
    const auto figures = ContragentPeriodQueries::figures(connector, from, to, {acme, idle, gone});
    EXPECT_EQ(figures.turnover.keys(), QList<qint64>{acme});
    EXPECT_EQ(text(figures.turnover.value(acme).debit), QStringLiteral("10"));
    EXPECT_EQ(figures.balancesBefore.size(), 2);
    EXPECT_EQ(text(figures.balancesBefore.value(acme)), QStringLiteral("10"));
    EXPECT_EQ(text(figures.balancesBefore.value(idle)), QStringLiteral("8"));
    ContragentPeriodQueries::balancesBefore(connector, from);
    ContragentPeriodQueries::balancesBefore(connector, from, acme);
    EXPECT_GE(plans.statements().size(), 6);
    EXPECT_EQ(plans.fullScans(), QStringList()) << plans.printed().toStdString();
}

// A statement across a past period, with later documents: the period's documents in date
// order over the three tables, the opening saldo from the first of them; a period without
// documents takes the balance stored on the first later document, then the stored balance.
TEST_F(ContragentPeriodQueriesTest, StatementOfAPastPeriodWithLaterDocuments)
{
    const qint64 acme = addContragent(QStringLiteral("Acme"), 55);
    addDocument(DocType::MoneyFromContragent, acme, at(2026, 3, 20), 30, 70, true, 3);
    addDocument(DocType::SellProduct, acme, at(2026, 3, 10), 50, 120, true, 1);
    addDocument(DocType::SellProperty, acme, at(2026, 3, 15), 20, 70, true, 2);
    addDocument(DocType::SellProduct, acme, at(2026, 3, 12), 1, 0, false, 9);    // draft
    addDocument(DocType::BuyProduct, acme, at(2026, 6, 1, 0), 25, 100, true, 4); // later, at 00:00

    const auto documents = ContragentStatementQueries::documents(connector, acme, from, to);
    QList<qint64> numbers;
    QList<DocType> kinds;
    for (const auto &document : documents) {
        numbers.append(document.number);
        kinds.append(document.kind);
    }
    EXPECT_EQ(numbers, (QList<qint64>{1, 2, 3}));
    EXPECT_EQ(kinds,
              (QList<DocType>{DocType::SellProduct, DocType::SellProperty, DocType::MoneyFromContragent}));
    EXPECT_EQ(text(ContragentStatementQueries::openingSaldo(connector, acme, documents, to)),
              QStringLiteral("120"));

    struct Case
    {
        qint64 from, to;
        const char *saldo;
    };
    const Case empty[] = {
        {seconds(2026, 4, 1, 0), seconds(2026, 5, 1, 0), "100"}, // the June document's balance
        {seconds(2026, 5, 1, 0), seconds(2026, 6, 1, 0), "100"}, // dated at To: the next period's
        {seconds(2026, 7, 1, 0), seconds(2026, 8, 1, 0), "55"},  // nothing later: stored balance
    };
    for (const Case &c : empty) {
        const auto none = ContragentStatementQueries::documents(connector, acme, c.from, c.to);
        EXPECT_TRUE(none.empty());
        EXPECT_EQ(text(ContragentStatementQueries::openingSaldo(connector, acme, none, c.to)),
                  QLatin1String(c.saldo));
    }
    const auto june = ContragentStatementQueries::documents(connector, acme, seconds(2026, 6, 1, 0),
                                                            seconds(2026, 7, 1, 0));
    ASSERT_EQ(june.size(), 1u);
    EXPECT_EQ(june.front().number, 4);
    EXPECT_EQ(text(ContragentStatementQueries::openingSaldo(connector, acme, june, seconds(2026, 7, 1, 0))),
              QStringLiteral("100"));
    const auto noOne = ContragentStatementQueries::documents(connector, 4242, from, to);
    EXPECT_EQ(text(ContragentStatementQueries::openingSaldo(connector, 4242, noOne, to)),
              QStringLiteral("0"));
}
