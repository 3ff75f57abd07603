#include "MoneyDocument.h"
#include "PostingFixture.h"
#include "ProductDocument.h"

namespace {

const QString cantConfirm = "Can't confirm document.\n";

} // namespace

using MoneyPosting = PostingFixture;

TEST_F(MoneyPosting, SpendingWithTooLittleMoneyIsRefusedBeforeTheNumber)
{
    const qint64 cash = addAccount("Cash", 120.5);
    auto document = moneyDocument(DocType::MoneyToExpend, 200, at(2026, 3, 10));
    document->settAccountFrom(connector.get<Account>(cash).release());
    NotificationLog log;

    EXPECT_FALSE(confirm(*document));
    EXPECT_EQ(inputs.alerts,
              QStringList{"Have not enough money on account 'Cash'. Need: 200.0 Have: 120.5\n"});
    EXPECT_EQ(counter(DocType::MoneyToExpend), 0);
    EXPECT_EQ(document->docNumber(), 0);
    EXPECT_FALSE(document->confirmed());
    EXPECT_EQ(document->id(), 0);
    EXPECT_EQ(count("money_doc"), 0);
    EXPECT_TRUE(log.names.isEmpty());
    EXPECT_EQ(inputs.progressStarts, 1);
    EXPECT_EQ(inputs.progressStops, 1);
    EXPECT_EQ(inputs.refreshes, 0);

    // An equal balance passes.
    document->setDocSum(120.5);
    EXPECT_TRUE(confirm(*document));
    EXPECT_EQ(accountBalance(cash), 0);
}

TEST_F(MoneyPosting, TransferMovesBothAccountsAndRecordsWhatItFound)
{
    const qint64 euro = addAccount("Euro", 500);
    const qint64 dollar = addAccount("Dollar", 40);
    auto document = moneyDocument(DocType::InnerTransaction, 100, at(2026, 3, 10));
    document->settAccountFrom(connector.get<Account>(euro).release());
    document->settAccountTo(connector.get<Account>(dollar).release());
    inputs.docSumToValue = 85.125;
    NotificationLog log;

    ASSERT_TRUE(confirm(*document));
    EXPECT_EQ(accountBalance(euro), 400);
    EXPECT_EQ(accountBalance(dollar), 125.12);
    EXPECT_EQ(document->convertedSum(), 85.12);
    EXPECT_EQ(document->accountFromBalance(), 500);
    EXPECT_EQ(document->accountToBalance(), 40);
    EXPECT_EQ(document->accountFrom()->balance(), 400);
    EXPECT_EQ(document->accountTo()->balance(), 125.12);
    EXPECT_EQ(document->docNumber(), 1);
    EXPECT_TRUE(document->confirmed());
    auto stored = connector.get<MoneyDocument>(document->id());
    EXPECT_TRUE(stored->confirmed());
    EXPECT_EQ(stored->convertedSum(), 85.12);
    EXPECT_EQ(log.names, (QStringList{"MoneyDocChangedNotification", "AccountBalanceChangedNotification",
                                      "BalanceChangedNotification"}));
    EXPECT_EQ(log.objects, (QList<QObject *>{nullptr, nullptr, &inputs.controller}));
    EXPECT_EQ(inputs.refreshes, 1);
    EXPECT_TRUE(inputs.alerts.isEmpty());
}

TEST_F(MoneyPosting, KindsChangeTheirPartyAndAnnounceIt)
{
    struct Case
    {
        DocType kind;
        double partyBefore;
        double sum;
        double partyAfter;
        double accountAfter;
        QStringList extra;
    };
    const Case cases[] = {
        {DocType::MoneyFromContragent,
         -70,
         50,
         -20,
         150,
         {"ContragentBalanceChangedNotification", "DocWithContragentChangedNotification"}},
        {DocType::MoneyToContragent,
         20,
         50,
         -30,
         50,
         {"ContragentBalanceChangedNotification", "DocWithContragentChangedNotification"}},
        {DocType::MoneyToEmployee, 0, 300, -300, -200, {"ManagerBalanceChangedNotification"}},
        {DocType::MoneyFromEmployee, -300, 100, -200, 200, {"ManagerBalanceChangedNotification"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind.name().toStdString());
        const bool employee = c.kind == DocType::MoneyToEmployee || c.kind == DocType::MoneyFromEmployee;
        const bool paysOut = c.kind == DocType::MoneyToContragent || c.kind == DocType::MoneyToEmployee;
        const qint64 account = addAccount("Cash", 100);
        const qint64 party =
            employee ? addEmployee("Ann", c.partyBefore) : addContragent("Acme", c.partyBefore);
        auto document = moneyDocument(c.kind, c.sum, at(2026, 3, 10));
        if (paysOut)
            document->settAccountFrom(connector.get<Account>(account).release());
        else
            document->settAccountTo(connector.get<Account>(account).release());
        if (employee)
            document->settEmployee(connector.get<Manager>(party).release());
        else
            document->insertContragent(connector.get<Contragent>(party).release());
        // The stored balance moved since the editor read the account: the fresh one counts.
        if (c.kind == DocType::MoneyToEmployee)
            execSql(QString("UPDATE account SET balance=400 WHERE id=%1").arg(account));
        NotificationLog log;
        ASSERT_TRUE(confirm(*document)) << inputs.alerts.join("").toStdString();
        EXPECT_EQ(employee ? employeeBalance(party) : contragentBalance(party), c.partyAfter);
        EXPECT_EQ(employee ? document->managerBalance() : document->contragentBalance(), c.partyBefore);
        EXPECT_EQ(accountBalance(account), c.kind == DocType::MoneyToEmployee ? 100 : c.accountAfter);
        EXPECT_EQ(log.names.mid(3), c.extra);
    }
}

TEST_F(MoneyPosting, DividendLeavesTheEmployeeAlone)
{
    const qint64 cash = addAccount("Cash", 500);
    const qint64 ann = addEmployee("Ann", 10);
    auto document = moneyDocument(DocType::MoneyToEmployee, 300, at(2026, 3, 10));
    document->settAccountFrom(connector.get<Account>(cash).release());
    document->settEmployee(connector.get<Manager>(ann).release());
    document->setDivident(true);
    ASSERT_TRUE(confirm(*document));
    EXPECT_EQ(employeeBalance(ann), 10);
    EXPECT_EQ(document->managerBalance(), 0);
    EXPECT_EQ(accountBalance(cash), 200);
}

TEST_F(MoneyPosting, MissingTargetsFailWithTheirStepsText)
{
    struct Case
    {
        DocType kind;
        bool withAccount;
        QString text;
    };
    const Case cases[] = {
        {DocType::MoneyAdd, false, "Failed to add doc sum to account balance.\n" + cantConfirm},
        {DocType::MoneyToExpend, false, "Failed to check account balance.\n" + cantConfirm},
        {DocType::MoneyFromContragent, true, "Failed to update contragent balance.\n" + cantConfirm},
        {DocType::MoneyFromEmployee, true, "Failed to update employee balance.\n" + cantConfirm},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind.name().toStdString());
        inputs.alerts.clear();
        const qint64 cash = addAccount("Cash", 50);
        auto document = moneyDocument(c.kind, 10, at(2026, 3, 10));
        if (c.withAccount)
            document->settAccountTo(connector.get<Account>(cash).release());
        EXPECT_FALSE(confirm(*document));
        EXPECT_EQ(inputs.alerts, QStringList{c.text});
        EXPECT_EQ(accountBalance(cash), 50);
        EXPECT_EQ(document->accountTo()->balance(), c.withAccount ? 50 : 0);
        EXPECT_EQ(document->docNumber(), 0);
    }
}

TEST_F(MoneyPosting, SerialNumbersRunPerKindAndAFailureGivesItsNumberBack)
{
    const qint64 cash = addAccount("Cash", 100);
    auto post = [&](DocType kind, double sum) {
        auto document = moneyDocument(kind, sum, at(2026, 3, 10));
        document->settAccountTo(connector.get<Account>(cash).release());
        document->settAccountFrom(connector.get<Account>(cash).release());
        confirm(*document);
        return document->docNumber();
    };
    EXPECT_EQ(post(DocType::MoneyAdd, 10), 1);
    EXPECT_EQ(post(DocType::MoneyAdd, 10), 2);
    EXPECT_EQ(post(DocType::MoneyToExpend, 10), 1);
    failWrites("account", "UPDATE");
    EXPECT_EQ(post(DocType::MoneyAdd, 10), 0);
    EXPECT_EQ(counter(DocType::MoneyAdd), 2);
    allowWrites("account", "UPDATE");
    EXPECT_EQ(post(DocType::MoneyAdd, 10), 3);

    execSql("DELETE FROM document_number WHERE doc_type_id=8");
    inputs.alerts.clear();
    EXPECT_EQ(post(DocType::MoneyAdd, 10), 0);
    EXPECT_EQ(inputs.alerts, QStringList{"Can't get serial number for document.\n" + cantConfirm});
}

TEST_F(MoneyPosting, ReceiptsSettleSalesOldestDueDateFirst)
{
    const qint64 customer = addContragent("Acme");
    const qint64 cash = addAccount("Cash");
    const qint64 main = addStock("Main");
    const qint64 nails = addProduct("Nails", 1);
    setStockLevel(main, nails, 100);
    auto sell = [&](double price, qint64 days) {
        auto sale = productDocument(DocType::SellProduct, at(2026, 3, 2));
        sale->insertContragent(connector.get<Contragent>(customer).release());
        sale->insertStockFrom(connector.get<Stock>(main).release());
        addRow(*sale, nails, 1, price);
        inputs.balanceDueValue = price;
        inputs.defermentDays = days;
        EXPECT_TRUE(confirm(*sale)) << inputs.alerts.join("").toStdString();
        return sale->id();
    };
    const qint64 late = sell(80, 20);
    const qint64 early = sell(50, 5);
    EXPECT_EQ(contragentBalance(customer), -130);
    EXPECT_EQ(connector.get<ProductDocument>(early)->leftToPay(), 50);

    auto receipt = moneyDocument(DocType::MoneyFromContragent, 70, at(2026, 3, 5));
    receipt->insertContragent(connector.get<Contragent>(customer).release());
    receipt->settAccountTo(connector.get<Account>(cash).release());
    ASSERT_TRUE(confirm(*receipt));
    EXPECT_EQ(connector.get<ProductDocument>(early)->leftToPay(), 0);
    EXPECT_EQ(connector.get<ProductDocument>(late)->leftToPay(), 60);
    EXPECT_EQ(contragentBalance(customer), -60);

    auto rest = moneyDocument(DocType::MoneyFromContragent, 100, at(2026, 3, 6));
    rest->insertContragent(connector.get<Contragent>(customer).release());
    rest->settAccountTo(connector.get<Account>(cash).release());
    ASSERT_TRUE(confirm(*rest));
    EXPECT_EQ(connector.get<ProductDocument>(late)->leftToPay(), 0);
    EXPECT_EQ(contragentBalance(customer), 40);
    EXPECT_EQ(accountBalance(cash), 170);
}
