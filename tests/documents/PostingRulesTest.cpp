#include "MoneyDocument.h"
#include "PostingFixture.h"
#include "ProductDocument.h"

using PostingRules = PostingFixture;

// Each editor holds its own copy of the counterparty; neither may undo the other's posting.
TEST_F(PostingRules, TwoEditorsOnOneCounterpartyBothCount)
{
    const qint64 customer = addContragent("Acme", 0);
    const qint64 cash = addAccount("Cash", 0);
    const qint64 main = addStock("Main");
    const qint64 nails = addProduct("Nails");
    setStockLevel(main, nails, 10);
    auto sale = productDocument(DocType::SellProduct, at(2026, 3, 10));
    sale->insertContragent(connector.get<Contragent>(customer).release());
    sale->insertStockFrom(connector.get<Stock>(main).release());
    addRow(*sale, nails, 1, 100);
    auto receipt = moneyDocument(DocType::MoneyFromContragent, 30, at(2026, 3, 11));
    receipt->insertContragent(connector.get<Contragent>(customer).release());
    receipt->settAccountTo(connector.get<Account>(cash).release());

    inputs.balanceDueValue = 100;
    ASSERT_TRUE(confirm(*sale));
    ASSERT_TRUE(confirm(*receipt));
    EXPECT_EQ(contragentBalance(customer), -70);
    EXPECT_EQ(receipt->contragentBalance(), -100);
    EXPECT_EQ(receipt->contragent()->balance(), -70);
    EXPECT_EQ(connector.get<ProductDocument>(sale->id())->leftToPay(), 70);
}

// A posting that fails after the document was inserted leaves nothing behind, in storage or in
// memory, so the next Confirm inserts it again and applies every change once.
TEST_F(PostingRules, RetryAfterAFailedPostingPostsOnce)
{
    const qint64 supplier = addContragent("Supplier", 0);
    const qint64 main = addStock("Main");
    const qint64 nails = addProduct("Nails", 5);
    auto purchase = productDocument(DocType::BuyProduct, at(2026, 3, 10));
    purchase->insertContragent(connector.get<Contragent>(supplier).release());
    purchase->insertStockTo(connector.get<Stock>(main).release());
    addRow(*purchase, nails, 10, 7);
    inputs.balanceDueValue = 70;
    execSql("CREATE TRIGGER refuse_confirmed BEFORE UPDATE ON product_doc WHEN NEW.is_confirmed=1 "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");

    EXPECT_FALSE(confirm(*purchase));
    // A refused final write is no empty alert: storage's cause is said.
    EXPECT_EQ(inputs.alerts, QStringList{"The project file cannot be written: refused\n"});
    EXPECT_EQ(purchase->id(), 0);
    EXPECT_EQ(purchase->rows()[0]->id(), 0);
    EXPECT_EQ(purchase->rows()[0]->docID(), 0);
    EXPECT_EQ(purchase->docNumber(), 0);
    EXPECT_FALSE(purchase->confirmed());
    EXPECT_EQ(purchase->contragent()->balance(), 0);
    EXPECT_EQ(purchase->contragentBalance(), 0);
    EXPECT_EQ(purchase->leftToPay(), 0);
    EXPECT_EQ(purchase->rows()[0]->product()->baseCost(), 5);
    EXPECT_EQ(count("product_doc"), 0);
    EXPECT_EQ(contragentBalance(supplier), 0);
    EXPECT_EQ(stockLevel(main, nails), -1);

    execSql("DROP TRIGGER refuse_confirmed");
    ASSERT_TRUE(confirm(*purchase));
    EXPECT_EQ(count("product_doc"), 1);
    EXPECT_EQ(count("product_doc_row"), 1);
    EXPECT_EQ(purchase->docNumber(), 1);
    EXPECT_EQ(contragentBalance(supplier), 70);
    EXPECT_EQ(stockLevel(main, nails), 10);
    EXPECT_EQ(productBaseCost(nails), 7);
}

TEST_F(PostingRules, ConfirmedDocumentsAndForeignKindsAreRefusedBeforeAnyStep)
{
    const qint64 cash = addAccount("Cash", 10);
    auto document = moneyDocument(DocType::MoneyAdd, 5, at(2026, 3, 10));
    document->settAccountTo(connector.get<Account>(cash).release());
    ASSERT_TRUE(confirm(*document));
    EXPECT_FALSE(confirm(*document));
    EXPECT_EQ(inputs.alerts, QStringList{"Can't confirm document.\n"});
    EXPECT_EQ(accountBalance(cash), 15);
    EXPECT_EQ(counter(DocType::MoneyAdd), 1);

    inputs.alerts.clear();
    auto foreign = moneyDocument(DocType::SellProduct, 5, at(2026, 3, 10));
    EXPECT_FALSE(confirm(*foreign));
    EXPECT_EQ(inputs.alerts, QStringList{"Can't confirm document.\n"}) << "never an empty alert";
    EXPECT_EQ(counter(DocType::SellProduct), 0);
}

TEST_F(PostingRules, FailureRestoresTheBalancesInMemory)
{
    const qint64 customer = addContragent("Acme", -40);
    const qint64 cash = addAccount("Cash", 100);
    auto receipt = moneyDocument(DocType::MoneyFromContragent, 30, at(2026, 3, 10));
    receipt->insertContragent(connector.get<Contragent>(customer).release());
    receipt->settAccountTo(connector.get<Account>(cash).release());
    failWrites("contragent", "UPDATE");
    EXPECT_FALSE(confirm(*receipt));
    EXPECT_EQ(inputs.alerts, QStringList{"Failed to update contragent balance.\nCan't confirm document.\n"
                                         "The project file cannot be written: refused\n"});
    EXPECT_EQ(receipt->accountTo()->balance(), 100);
    EXPECT_EQ(receipt->accountToBalance(), 0);
    EXPECT_EQ(receipt->contragent()->balance(), -40);
    EXPECT_EQ(receipt->docNumber(), 0);
    EXPECT_EQ(accountBalance(cash), 100);
}
