#include "IntangibleMark.h"
#include "PostingFixture.h"
#include "ProductDocument.h"
#include "PropertyDocument.h"
#include "StockMovements.h"
#include "TestPrinting.h"

#include <random>

namespace {

const QString cantConfirm = "Can't confirm document.\n";

} // namespace

class ProductPosting : public PostingFixture
{
protected:
    void SetUp() override
    {
        PostingFixture::SetUp();
        supplier = addContragent("Supplier");
        main = addStock("Main");
        shop = addStock("Shop");
        nails = addProduct("Nails", 5);
    }

    std::unique_ptr<ProductDocument> document(DocType kind, qint64 contragent = 0)
    {
        auto made = productDocument(kind, at(2026, 3, 10));
        if (contragent)
            made->insertContragent(connector.get<Contragent>(contragent).release());
        made->insertStockFrom(connector.get<Stock>(main).release());
        made->insertStockTo(connector.get<Stock>(main).release());
        return made;
    }

    // A confirmed document of the counterparty with `left` to pay, due on that day of March.
    qint64 openDocument(DocType kind, qint64 contragent, double left, int day)
    {
        return addOpenDocument({kind, contragent, left, at(2026, 2, 1), at(2026, 3, day)});
    }

    qint64 supplier = 0;
    qint64 main = 0;
    qint64 shop = 0;
    qint64 nails = 0;
};

TEST_F(ProductPosting, PurchaseWithShipmentAveragesBaseCostAndPrintsTheFactor)
{
    setStockLevel(shop, nails, 6, 4);
    auto purchase = document(DocType::BuyProduct, supplier);
    addRow(*purchase, nails, 10, 7);
    purchase->setShipment(20);
    inputs.balanceDueValue = 90;
    NotificationLog log;

    ASSERT_TRUE(confirm(*purchase)) << inputs.alerts.join("").toStdString();
    EXPECT_EQ(inputs.printed, (QStringList{"0.285714286", "90.0"}));
    EXPECT_EQ(productBaseCost(nails), 7);
    EXPECT_EQ(purchase->rows()[0]->product()->baseCost(), 7);
    EXPECT_EQ(stockLevel(main, nails), 10);
    EXPECT_EQ(contragentBalance(supplier), 90);
    EXPECT_EQ(purchase->leftToPay(), 90);
    EXPECT_EQ(purchase->docSum(), 90);
    EXPECT_EQ(log.names,
              (QStringList{"BalanceChangedNotification", "ProductDocChangedNotification",
                           "ProductAmountChangedNotification", "ContragentBalanceChangedNotification",
                           "ProductBaseCostChangedNotification", "DocWithContragentChangedNotification"}));
    EXPECT_EQ(log.objects.mid(0, 2), (QList<QObject *>{&inputs.controller, &inputs.controller}));
    EXPECT_EQ(log.objects.mid(2), (QList<QObject *>{nullptr, nullptr, nullptr, nullptr}));
}

TEST_F(ProductPosting, PurchaseWithoutShipmentPrintsNothing)
{
    setStockLevel(shop, nails, 10);
    auto purchase = document(DocType::Return, supplier);
    addRow(*purchase, nails, 10, 7);
    inputs.balanceDueValue = 70;
    ASSERT_TRUE(confirm(*purchase));
    EXPECT_TRUE(inputs.printed.isEmpty());
    EXPECT_EQ(productBaseCost(nails), 6);
    EXPECT_EQ(stockLevel(main, nails), 10);
}

// Nothing coming is no purchase: Confirm refuses the row before any step, so the base cost
// (0/0 held and coming) stays as it was.
TEST_F(ProductPosting, BaseCostOfNothingHeldAndNothingComingStaysAsItWas)
{
    auto purchase = document(DocType::BuyProduct, supplier);
    addRow(*purchase, nails, 0, 7);
    ASSERT_FALSE(confirm(*purchase));
    EXPECT_EQ(inputs.alerts.join(""),
              "Row 1 (Nails): the quantity must be greater than 0.\nCan't confirm document.\n");
    EXPECT_EQ(productBaseCost(nails), 5);
}

TEST_F(ProductPosting, PurchaseIsNettedAgainstOpenSalesOldestFirst)
{
    const qint64 customer = addContragent("Customer", -150);
    const qint64 property = openDocument(DocType::SellProperty, customer, 100, 1);
    const qint64 second = openDocument(DocType::SellProduct, customer, 80, 5);
    const qint64 third = openDocument(DocType::SellIntangibles, customer, 40, 9);

    auto purchase = document(DocType::BuyProduct, customer);
    addRow(*purchase, nails, 20, 10);
    inputs.balanceDueValue = 200;
    ASSERT_TRUE(confirm(*purchase)) << inputs.alerts.join("").toStdString();
    EXPECT_EQ(connector.get<PropertyDocument>(property)->leftToPay(), 0);
    EXPECT_EQ(connector.get<ProductDocument>(second)->leftToPay(), 30);
    EXPECT_EQ(connector.get<ProductDocument>(third)->leftToPay(), 40);
    EXPECT_EQ(contragentBalance(customer), 50);
    EXPECT_EQ(purchase->contragentBalance(), -150);
    EXPECT_EQ(purchase->leftToPay(), 50);
}

TEST_F(ProductPosting, SaleAndPurchaseLeaveTheRightAmountToPay)
{
    struct Case
    {
        DocType kind;
        double before;
        double after;
        double leftToPay;
    };
    const Case cases[] = {
        {DocType::SellProduct, 30, -70, 70},    {DocType::SellProduct, 150, 50, 0},
        {DocType::SellProduct, 100, 0, 0},      {DocType::SellProduct, 0, -100, 100},
        {DocType::SellProduct, -20, -120, 100}, {DocType::BuyProduct, -30, 70, 70},
        {DocType::BuyProduct, -100, 0, 0},      {DocType::BuyProduct, -150, -50, 0},
        {DocType::BuyProduct, 40, 140, 100},    {DocType::Return, 0, 100, 100},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind.name().toStdString() + " from " + std::to_string(c.before));
        const qint64 party = addContragent("Party", c.before);
        execSql("DELETE FROM stock_row");
        setStockLevel(main, nails, 10);
        auto posted = document(c.kind, party);
        addRow(*posted, nails, 1, 100);
        inputs.balanceDueValue = 100;
        ASSERT_TRUE(confirm(*posted)) << inputs.alerts.join("").toStdString();
        EXPECT_EQ(contragentBalance(party), c.after);
        EXPECT_EQ(posted->contragentBalance(), c.before);
        EXPECT_EQ(posted->leftToPay(), c.leftToPay);
        EXPECT_EQ(posted->contragent()->balance(), c.after);
    }
}

TEST_F(ProductPosting, StockRefusalsListEveryShortRow)
{
    const qint64 screws = addProduct("Screws");
    setStockLevel(main, nails, 10);
    auto sale = document(DocType::SellProduct, supplier);
    addRow(*sale, nails, 12, 1);
    addRow(*sale, screws, 1, 1);
    EXPECT_FALSE(confirm(*sale));
    EXPECT_EQ(inputs.alerts,
              QStringList{"We have not enough 'Nails' on WH: 'Main'. Need: 12.0 Have: 10.0 Reserv: 0.0\n"
                          "We have not 'Screws' on WH: 'Main'\n"});
    EXPECT_EQ(stockLevel(main, nails), 10);
    EXPECT_EQ(counter(DocType::SellProduct), 0);
    EXPECT_EQ(sale->docNumber(), 0);
}

TEST_F(ProductPosting, TwoRowsOfOneProductCannotTakeMoreThanIsHeld)
{
    setStockLevel(main, nails, 10);
    auto sale = document(DocType::DeleteProduct);
    addRow(*sale, nails, 6, 1);
    addRow(*sale, nails, 6, 1);
    EXPECT_FALSE(confirm(*sale));
    EXPECT_EQ(inputs.alerts, QStringList{"Failed to delete products from WH.\n" + cantConfirm});
    EXPECT_EQ(stockLevel(main, nails), 10);
}

TEST_F(ProductPosting, MovesTakeFromOneWarehouseAndPutOnTheOther)
{
    const qint64 screws = addProduct("Screws");
    setStockLevel(main, nails, 4);
    setStockLevel(main, screws, 1);
    auto move = document(DocType::MoveProduct);
    move->insertStockTo(connector.get<Stock>(shop).release());
    addRow(*move, nails, 4, 1);
    addRow(*move, screws, 1, 1);
    NotificationLog log;
    ASSERT_TRUE(confirm(*move)) << inputs.alerts.join("").toStdString();
    EXPECT_EQ(stockLevel(main, nails), -1);
    EXPECT_EQ(stockLevel(shop, nails), 4);
    EXPECT_EQ(stockLevel(main, screws), -1);
    EXPECT_EQ(stockLevel(shop, screws), 1);
    EXPECT_EQ(log.names.last(), "ProductAmountChangedNotification");

    // A failing addition undoes the removal too.
    setStockLevel(main, nails, 3);
    failWrites("stock_row", "UPDATE");
    auto back = document(DocType::MoveProduct);
    back->insertStockTo(connector.get<Stock>(shop).release());
    addRow(*back, nails, 1, 1);
    EXPECT_FALSE(confirm(*back));
    EXPECT_EQ(stockLevel(main, nails), 3);
    EXPECT_EQ(stockLevel(shop, nails), 4);
}

TEST_F(ProductPosting, FinalizingSetsDueDateAndTaxTotals)
{
    setStockLevel(main, nails, 10);
    auto sale = document(DocType::SellProduct, supplier);
    addRow(*sale, nails, 1, 100);
    sale->setVatSum(3);
    sale->setGstSum(4);
    inputs.balanceDueValue = 100;
    inputs.defermentDays = 30;
    inputs.discountValue = 2.5;
    ASSERT_TRUE(confirm(*sale));
    // 30 calendar days, across the clock change of 29 March: the same time of day.
    EXPECT_EQ(sale->payToDate(), at(2026, 4, 9).toSecsSinceEpoch());
    EXPECT_EQ(sale->vatSum(), 3);
    EXPECT_EQ(sale->gstSum(), 4);
    EXPECT_EQ(sale->contragentDiscount(), 2.5);

    auto taxed = document(DocType::AddProduct);
    addRow(*taxed, nails, 1, 100);
    inputs.vatOn = inputs.gstOn = true;
    inputs.vatAmountValue = 18;
    inputs.defermentDays = 0;
    ASSERT_TRUE(confirm(*taxed));
    EXPECT_EQ(taxed->vatSum(), 18);
    EXPECT_EQ(taxed->gstSum(), 18);
    EXPECT_EQ(taxed->payToDate(), taxed->date());
    EXPECT_EQ(stockLevel(main, nails), 10);
}

TEST_F(ProductPosting, NeverSavedDocumentIsInsertedOnceAndRowsFollow)
{
    auto addition = document(DocType::AddProduct);
    addRow(*addition, nails, 2, 1);
    ASSERT_TRUE(confirm(*addition));
    EXPECT_EQ(count("product_doc"), 1);
    EXPECT_EQ(count("product_doc_row"), 1);
    auto stored = connector.get<ProductDocument>(addition->id());
    EXPECT_TRUE(stored->confirmed());
    EXPECT_EQ(stored->rows()[0]->docID(), addition->id());
}

// A sale to a counterparty the business owes settles its open purchases, returns and asset
// purchases, oldest due date first, up to that debt; an amount equal to a document's rest ends
// the settlement there. A refused write stops it and adds no text of its own.
TEST_F(ProductPosting, SaleSettlesOpenPurchasesUpToTheDebtAndStopsOnARefusedWrite)
{
    const qint64 party = addContragent("Party", 100);
    const qint64 asset = openDocument(DocType::BuyProperty, party, 60, 1);
    const qint64 returned = openDocument(DocType::Return, party, 40, 3);
    const qint64 bought = openDocument(DocType::BuyProduct, party, 30, 5);
    const qint64 otherParty = addContragent("Other", 0);
    const qint64 foreign = openDocument(DocType::BuyProduct, otherParty, 50, 1);

    auto sale = document(DocType::SellIntangibles, party);
    inputs.balanceDueValue = 150;
    ASSERT_TRUE(confirm(*sale)) << inputs.alerts.join("").toStdString();
    EXPECT_EQ(connector.get<PropertyDocument>(asset)->leftToPay(), 0);
    EXPECT_EQ(connector.get<ProductDocument>(returned)->leftToPay(), 0);
    EXPECT_EQ(connector.get<ProductDocument>(bought)->leftToPay(), 30);
    EXPECT_EQ(connector.get<ProductDocument>(foreign)->leftToPay(), 50);
    EXPECT_EQ(contragentBalance(party), -50);
    EXPECT_EQ(sale->leftToPay(), 50);

    // Owed 100 again: the first open purchase is settled, the second refuses its write.
    execSql(QString("UPDATE contragent SET balance=100 WHERE id=%1").arg(party));
    const qint64 refusing = openDocument(DocType::BuyProduct, party, 20, 7);
    const qint64 last = openDocument(DocType::BuyProduct, party, 20, 9);
    execSql(QString("CREATE TRIGGER refuse_one BEFORE UPDATE ON product_doc WHEN OLD.id=%1 "
                    "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                .arg(refusing));
    inputs.alerts.clear();
    auto second = document(DocType::SellIntangibles, party);
    EXPECT_FALSE(confirm(*second));
    EXPECT_EQ(inputs.alerts, QStringList{"The project file cannot be written: refused\n"});
    EXPECT_EQ(connector.get<ProductDocument>(bought)->leftToPay(), 30);
    EXPECT_EQ(connector.get<ProductDocument>(refusing)->leftToPay(), 20);
    EXPECT_EQ(connector.get<ProductDocument>(last)->leftToPay(), 20);
    EXPECT_EQ(contragentBalance(party), 100);
}

// The shipment goes to the rows that carry it; a row without shipment is averaged at its plain
// sum, a product held nowhere takes the incoming price.
TEST_F(ProductPosting, ShipmentSpreadsOnlyOverRowsThatCarryIt)
{
    setStockLevel(shop, nails, 6, 4);
    const qint64 screws = addProduct("Screws", 1);
    auto purchase = document(DocType::BuyProduct, supplier);
    addRow(*purchase, nails, 10, 7);
    addRow(*purchase, screws, 4, 2.5);
    purchase->rows()[1]->setIncludeShipment(false);
    purchase->setShipment(20);
    inputs.balanceDueValue = 90;
    ASSERT_TRUE(confirm(*purchase)) << inputs.alerts.join("").toStdString();
    EXPECT_EQ(inputs.printed, (QStringList{"0.285714286", "90.0"}));
    EXPECT_EQ(productBaseCost(nails), 7);
    EXPECT_EQ(productBaseCost(screws), 2.5);
}

// The rows' products were read when they were entered; posting reads the mark as stored now. A
// product marked since (beside the form, or by another process) stands in no document that moves
// stock: each such kind refuses it, naming the row, and posts nothing. Stock of it (a file from
// before) is said, with the way out: taking the mark off in Products. A mark taken off since makes
// it goods again: it carries its share of the shipment and is averaged.
TEST_F(ProductPosting, PostingReadsTheIntangibleMarkAsStoredNow)
{
    const QString goodsOnly =
        "Row 2 (Apples): the product is marked intangible, and %1 takes goods only. It "
        "holds 10.0 on 'Main'. Take the Intangible mark off in Products, and %1 takes it "
        "as goods.\n";
    const struct
    {
        DocType kind;
        QString alert;
    } cases[] = {
        {DocType::BuyProduct, goodsOnly.arg("Buy Products") + cantConfirm},
        {DocType::AddProduct, goodsOnly.arg("Add Products") + cantConfirm},
        {DocType::Return, goodsOnly.arg("Return Products") + cantConfirm},
        {DocType::MoveProduct, goodsOnly.arg("Move Products") + cantConfirm},
        {DocType::DeleteProduct, goodsOnly.arg("Delete Products") + cantConfirm},
        {DocType::SellProduct,
         "'Apples' is marked intangible and holds 10.0 on 'Main'. Take the Intangible mark "
         "off in Products to sell them from the warehouse.\n" +
             cantConfirm},
    };
    setStockLevel(main, nails, 10);
    for (const auto &c : cases) {
        SCOPED_TRACE(DocType(c.kind).name().toStdString());
        execSql("DELETE FROM stock_row WHERE product_id IN (SELECT id FROM product WHERE name='Apples')");
        execSql("DELETE FROM product WHERE name='Apples'");
        const qint64 apples = addProduct("Apples", 2);
        // A file from before may hold stock of it.
        setStockLevel(main, apples, 10);
        auto refused = document(c.kind, supplier);
        refused->insertStockTo(connector.get<Stock>(c.kind == DocType::MoveProduct ? shop : main).release());
        addRow(*refused, nails, 4, 1);
        addRow(*refused, apples, 4, 3);
        execSql(QString("UPDATE product SET is_intangible=1 WHERE id=%1").arg(apples));
        inputs.alerts.clear();
        EXPECT_FALSE(confirm(*refused));
        EXPECT_EQ(inputs.alerts, QStringList{c.alert});
        EXPECT_EQ(stockLevel(main, apples), 10);
        EXPECT_EQ(stockLevel(main, nails), 10);
        EXPECT_EQ(stockLevel(shop, nails), -1);
        EXPECT_EQ(productBaseCost(apples), 2);
        EXPECT_EQ(counter(c.kind), 0);
        EXPECT_EQ(count("product_doc"), 0);
        EXPECT_EQ(refused->docNumber(), 0);
        EXPECT_FALSE(refused->rows()[1]->product()->isIntangible());
    }

    // Held nowhere: its own words only, no warehouse line about it.
    const qint64 delivery = addProduct("Delivery", 0, true);
    auto sale = document(DocType::SellProduct, supplier);
    addRow(*sale, delivery, 1, 30);
    inputs.alerts.clear();
    EXPECT_FALSE(confirm(*sale));
    EXPECT_EQ(inputs.alerts,
              QStringList{"'Delivery' is intangible: it is sold with Sell Intangibles.\n" + cantConfirm});

    const qint64 freight = addProduct("Freight", 3, true);
    auto purchase = document(DocType::BuyProduct, supplier);
    addRow(*purchase, nails, 10, 7);
    addRow(*purchase, freight, 1, 30);
    execSql(QString("UPDATE product SET is_intangible=0 WHERE id=%1").arg(freight));
    purchase->setShipment(20);
    inputs.printed.clear();
    ASSERT_TRUE(confirm(*purchase)) << inputs.alerts.join("").toStdString();
    EXPECT_EQ(inputs.printed, (QStringList{"0.2", "84.0", "36.0"}));
    EXPECT_EQ(productBaseCost(nails), 6.7);
    EXPECT_EQ(productBaseCost(freight), 36);
    EXPECT_EQ(stockLevel(main, freight), 1);
}

// A sale of intangibles takes only products marked intangible that hold no stock, judged on the
// mark and the warehouses as stored now: goods (held or not) and an older file's marked product
// with stock are refused by row, saying where they are sold; nothing is posted or billed.
TEST_F(ProductPosting, ASaleOfIntangiblesTakesOnlyMarkedProductsWithoutStock)
{
    const qint64 customer = addContragent("Customer");
    const qint64 service = addProduct("Service", 0, true);
    const struct
    {
        const char *what;
        bool marked;
        double onMain;
        double onShop;
        QString alert;
    } cases[] = {
        {"goods held nowhere", false, 0, 0,
         "Row 2 (Apples): the product is not marked intangible: goods are sold with Sell Products.\n" +
             cantConfirm},
        {"goods on a warehouse", false, 20, 0,
         "Row 2 (Apples): the product is not marked intangible: goods are sold with Sell Products.\n" +
             cantConfirm},
        {"an older file's marked stock", true, 8, 8,
         "Row 2 (Apples): the product is marked intangible but holds 8.0 on 'Main', 8.0 on 'Shop'. Take the "
         "Intangible mark off in Products to sell them from the warehouse with Sell Products.\n" +
             cantConfirm},
        {"an intangible", true, 0, 0, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        execSql("DELETE FROM stock_row");
        execSql("DELETE FROM product WHERE name='Apples'");
        const qint64 apples = addProduct("Apples", 2, true);
        auto sale = document(DocType::SellIntangibles, customer);
        addRow(*sale, service, 1, 10);
        addRow(*sale, apples, 4, 5);
        // Set as stored after the rows were entered, as the list beside the form or another
        // process does.
        execSql(QString("UPDATE product SET is_intangible=%1 WHERE id=%2").arg(int(c.marked)).arg(apples));
        if (c.onMain != 0)
            setStockLevel(main, apples, c.onMain);
        if (c.onShop != 0)
            setStockLevel(shop, apples, c.onShop);
        inputs.balanceDueValue = 30;
        inputs.alerts.clear();
        EXPECT_EQ(confirm(*sale), c.alert.isEmpty());
        EXPECT_EQ(inputs.alerts, c.alert.isEmpty() ? QStringList() : QStringList{c.alert});
        EXPECT_EQ(stockLevel(main, apples), c.onMain == 0 ? -1 : c.onMain);
        EXPECT_EQ(stockLevel(shop, apples), c.onShop == 0 ? -1 : c.onShop);
        EXPECT_EQ(contragentBalance(customer), c.alert.isEmpty() ? -30 : 0);
        execSql(QString("UPDATE contragent SET balance=0 WHERE id=%1").arg(customer));
    }
}

// Another program deletes a product after it was dragged into a document. No kind posts the row,
// whatever the row's copy of the product says: each refuses it by its number, in the words a
// record deleted elsewhere is said in, and nothing is posted, billed or moved.
TEST_F(ProductPosting, EveryKindRefusesARowOfAProductDeletedSinceItWasEntered)
{
    const QString deleted = "Row 2 (Gone): the product is no longer stored.\n"
                            "The record has been deleted in another window or program.\n";
    const qint64 service = addProduct("Service", 0, true);
    for (const DocType kind :
         {DocType::BuyProduct, DocType::SellProduct, DocType::SellIntangibles, DocType::MoveProduct,
          DocType::AddProduct, DocType::DeleteProduct, DocType::Return}) {
        SCOPED_TRACE(kind.name().toStdString());
        // Each kind starts from nothing posted, whatever the one before it left.
        execSql("DELETE FROM stock_row");
        execSql("DELETE FROM product_doc");
        execSql("DELETE FROM product_doc_row");
        execSql(QString("UPDATE contragent SET balance=0 WHERE id=%1").arg(supplier));
        const bool intangibles = kind == DocType::SellIntangibles;
        const qint64 gone = addProduct("Gone", 2, intangibles);
        setStockLevel(main, nails, 10);
        if (!intangibles)
            setStockLevel(main, gone, 10);
        auto refused = document(kind, supplier);
        refused->insertStockTo(connector.get<Stock>(kind == DocType::MoveProduct ? shop : main).release());
        addRow(*refused, intangibles ? service : nails, 4, 1);
        addRow(*refused, gone, 4, 3);
        // As another program does: the product goes, what it left on the warehouse stays.
        execSql(QString("DELETE FROM product WHERE id=%1").arg(gone));
        inputs.balanceDueValue = 16;
        inputs.alerts.clear();
        EXPECT_FALSE(confirm(*refused));
        EXPECT_EQ(inputs.alerts.size(), 1);
        EXPECT_EQ(inputs.alerts.join("").toStdString(), (deleted + cantConfirm).toStdString());
        EXPECT_EQ(stockLevel(main, gone), intangibles ? -1 : 10);
        EXPECT_EQ(stockLevel(main, nails), 10);
        EXPECT_EQ(stockLevel(shop, gone), -1);
        EXPECT_EQ(contragentBalance(supplier), 0);
        EXPECT_EQ(counter(kind), 0);
        EXPECT_EQ(count("product_doc"), 0);
        EXPECT_EQ(count("product_doc_row"), 0);
    }
}

// Random documents of every kind over random deletions by another program: a document posts
// exactly when every product of its rows and every warehouse its kind moves them on is still
// stored; refused, it leaves the stock, the balances, the base costs and the documents as they were.
TEST_F(ProductPosting, ADocumentPostsExactlyWhenEveryRecordItMovesIsStillStored)
{
    const DocType kinds[] = {DocType::BuyProduct,  DocType::SellProduct, DocType::SellIntangibles,
                             DocType::MoveProduct, DocType::AddProduct,  DocType::DeleteProduct,
                             DocType::Return};
    const auto state = [this] {
        QString text;
        connector.selectRows("SELECT (SELECT group_concat(stock_id||':'||product_id||':'||amount) FROM "
                             "stock_row), (SELECT group_concat(id||':'||balance) FROM contragent), "
                             "(SELECT group_concat(id||':'||base_cost) FROM product), (SELECT count(*) FROM "
                             "product_doc), (SELECT count(*) FROM product_doc_row)",
                             {}, [&text](const SqlRow &row) {
                                 for (int i = 0; i < 5; ++i)
                                     text += row.text(i) + QLatin1Char('|');
                             });
        return text;
    };
    std::mt19937 random(65);
    for (int round = 0; round < 60; ++round) {
        // What a round deleted leaves no stock to a record that takes its number after it.
        execSql("DELETE FROM stock_row WHERE stock_id NOT IN (SELECT id FROM stock) OR product_id NOT IN "
                "(SELECT id FROM product)");
        const DocType kind = kinds[random() % std::size(kinds)];
        const bool intangibles = kind == DocType::SellIntangibles;
        const qint64 from = addStock("From");
        const qint64 to = addStock("To");
        auto made = document(kind, supplier);
        made->insertStockFrom(connector.get<Stock>(from).release());
        made->insertStockTo(connector.get<Stock>(to).release());
        QList<qint64> products;
        for (int i = 0, rows = 1 + int(random() % 3); i < rows; ++i) {
            products.append(addProduct(QString("Product %1").arg(i + 1), 2, intangibles));
            if (!intangibles)
                setStockLevel(from, products.last(), 10);
            addRow(*made, products.last(), 1 + int(random() % 5), 3);
        }
        bool stored = true;
        for (const qint64 product : products) {
            if (random() % 4 == 0) {
                execSql(QString("DELETE FROM product WHERE id=%1").arg(product));
                stored = false;
            }
        }
        if (random() % 3 == 0) {
            execSql(QString("DELETE FROM stock WHERE id=%1").arg(from));
            stored = stored && !StockMovements::isIssue(kind);
        }
        if (random() % 3 == 0) {
            execSql(QString("DELETE FROM stock WHERE id=%1").arg(to));
            stored = stored && !StockMovements::isReceipt(kind);
        }
        SCOPED_TRACE(QString("round %1, %2").arg(round).arg(kind.name()).toStdString());
        const QString before = state();
        inputs.balanceDueValue = made->rows().size();
        inputs.alerts.clear();

        EXPECT_EQ(confirm(*made), stored) << inputs.alerts.join("").toStdString();
        if (!stored) {
            EXPECT_TRUE(inputs.alerts.join("").contains(" is no longer stored.\n"));
            EXPECT_EQ(state().toStdString(), before.toStdString());
        }
    }
}

// A draft stored with a row of a product deleted since (by an older version, or another program):
// reopened, the row has no product to read, and is named as the deleted product it was, by the
// number it keeps, in the row and in Confirm's words; never as a new product nobody entered.
TEST_F(ProductPosting, AReopenedDraftNamesItsDeletedProductByItsNumber)
{
    const qint64 gone = addProduct("Gone", 2);
    setStockLevel(main, nails, 10);
    setStockLevel(main, gone, 10);
    auto draft = document(DocType::SellProduct, supplier);
    addRow(*draft, nails, 4, 1);
    addRow(*draft, gone, 4, 3);
    ASSERT_EQ(connector.insert(*draft), 1);
    execSql(QString("DELETE FROM product WHERE id=%1").arg(gone));

    auto reopened = connector.get<ProductDocument>(draft->id());
    ASSERT_TRUE(reopened);
    reopened->setDocTypeFromTypeID();
    ASSERT_EQ(reopened->rows().size(), 2);
    const QString name = QString("deleted product #%1").arg(gone);
    EXPECT_EQ(reopened->rows().at(0)->valueForIdentifier("name").toString().toStdString(), "Nails");
    EXPECT_EQ(reopened->rows().at(1)->valueForIdentifier("name").toString().toStdString(),
              name.toStdString());
    inputs.balanceDueValue = 16;
    EXPECT_FALSE(confirm(*reopened));
    EXPECT_EQ(inputs.alerts.join("").toStdString(),
              QString("Row 2 (%1): the product is no longer stored.\nThe record has been deleted in another "
                      "window or program.\n%2")
                  .arg(name, cantConfirm)
                  .toStdString());
    EXPECT_EQ(stockLevel(main, nails), 10);
    EXPECT_EQ(stockLevel(main, gone), 10);
    EXPECT_EQ(contragentBalance(supplier), 0);
    EXPECT_EQ(counter(DocType::SellProduct), 0);
}

// An older file's marked stock is named wherever it is, a warehouse deleted since by its number,
// and the way out fits what is held: where a warehouse still stored holds some, taking the mark off
// lets it leave; where none can leave (less than nothing held, or held only on a deleted
// warehouse), the kinds that take from a warehouse say to bring the stock back first.
TEST_F(ProductPosting, AnOlderFilesMarkedStockIsNamedWhereverItIsWithAWayOutThatFits)
{
    const qint64 old = addStock("Old");
    execSql(QString("DELETE FROM stock WHERE id=%1").arg(old));
    const QString goodsOnly =
        "Row 1 (Apples): the product is marked intangible, and %2 takes goods only. It "
        "holds %1. Take the Intangible mark off in Products, and %2 takes it as goods.\n";
    const QString bringBack = "Take the Intangible mark off in Products and bring the stock back with Buy "
                              "Products or Add Products.\n";
    const QString goodsOnlyBack =
        "Row 1 (Apples): the product is marked intangible, and %2 takes goods only. It holds %1. " +
        bringBack;
    const QString sale = "'Apples' is marked intangible and holds %1. ";
    const QString intangibles = "Row 1 (Apples): the product is marked intangible but holds %1. ";
    const struct
    {
        DocType kind;
        QString leaving;
        QString staying;
    } kinds[] = {
        {DocType::BuyProduct, goodsOnly.arg("%1", "Buy Products"), goodsOnly.arg("%1", "Buy Products")},
        {DocType::AddProduct, goodsOnly.arg("%1", "Add Products"), goodsOnly.arg("%1", "Add Products")},
        {DocType::Return, goodsOnly.arg("%1", "Return Products"), goodsOnly.arg("%1", "Return Products")},
        {DocType::MoveProduct, goodsOnly.arg("%1", "Move Products"),
         goodsOnlyBack.arg("%1", "Move Products")},
        {DocType::DeleteProduct, goodsOnly.arg("%1", "Delete Products"),
         goodsOnlyBack.arg("%1", "Delete Products")},
        {DocType::SellProduct,
         sale + "Take the Intangible mark off in Products to sell them from the warehouse.\n",
         sale + bringBack},
        {DocType::SellIntangibles,
         intangibles + "Take the Intangible mark off in Products to sell them from the warehouse with Sell "
                       "Products.\n",
         intangibles + bringBack},
    };
    const struct
    {
        const char *what;
        double onMain;
        double onOld;
        QString where;
        bool leaves;
        double reservedOnMain = 0;
    } holdings[] = {
        {"on Main and a deleted warehouse", 8, 2,
         QString("8.0 on 'Main', 2.0 on the deleted warehouse #%1").arg(old), true},
        {"less than nothing", -5, 0, "-5.0 on 'Main'", false},
        {"only on a deleted warehouse", 0, 3, QString("3.0 on the deleted warehouse #%1").arg(old), false},
        // A reserve is held beside the shelf, and cannot leave by itself.
        {"only reserved", 0, 0, "3.0 reserved on 'Main'", false, 3},
        {"on the shelf and reserved", 8, 0, "8.0 and 3.0 reserved on 'Main'", true, 3},
    };
    for (const auto &held : holdings) {
        for (const auto &k : kinds) {
            SCOPED_TRACE(std::string(held.what) + ", " + DocType(k.kind).name().toStdString());
            execSql("DELETE FROM stock_row");
            execSql("DELETE FROM product WHERE name='Apples'");
            const qint64 apples = addProduct("Apples", 2);
            const bool onMain = held.onMain != 0 || held.reservedOnMain != 0;
            if (onMain)
                setStockLevel(main, apples, held.onMain, held.reservedOnMain);
            if (held.onOld != 0)
                setStockLevel(old, apples, held.onOld);
            auto refused = document(k.kind, supplier);
            refused->insertStockTo(
                connector.get<Stock>(k.kind == DocType::MoveProduct ? shop : main).release());
            addRow(*refused, apples, 2, 3);
            execSql(QString("UPDATE product SET is_intangible=1 WHERE id=%1").arg(apples));
            inputs.alerts.clear();
            EXPECT_FALSE(confirm(*refused));
            const QString expected = (held.leaves ? k.leaving : k.staying).arg(held.where) + cantConfirm;
            EXPECT_EQ(inputs.alerts.size(), 1);
            EXPECT_EQ(inputs.alerts.join("").toStdString(), expected.toStdString());
            EXPECT_EQ(stockLevel(main, apples), onMain ? held.onMain : -1);
            EXPECT_EQ(stockLevel(old, apples), held.onOld == 0 ? -1 : held.onOld);
            EXPECT_EQ(count("product_doc"), 0);
        }
    }
}

// An older file's marked stock sold as goods, once the mark is off, leaves the product in a
// confirmed sale: it is not marked intangible again, even with nothing left on the warehouse.
TEST_F(ProductPosting, AProductWhoseOlderFileStockWasSoldAsGoodsIsNotMarkedAgain)
{
    const qint64 apples = addProduct("Apples", 2, true);
    setStockLevel(main, apples, 4);
    execSql(QString("UPDATE product SET is_intangible=0 WHERE id=%1").arg(apples));
    auto sale = document(DocType::SellProduct, supplier);
    addRow(*sale, apples, 4, 3);
    inputs.balanceDueValue = 12;
    ASSERT_TRUE(confirm(*sale)) << inputs.alerts.join("").toStdString();
    ASSERT_EQ(stockLevel(main, apples), -1);

    const std::unique_ptr<Product> stored = connector.get<Product>(apples);
    const std::unique_ptr<Product> marked = connector.get<Product>(apples);
    marked->setIsIntangible(true);
    const QString why = IntangibleMark::refusal(connector, *marked, stored.get());
    EXPECT_TRUE(why.startsWith("'Apples' stands in the confirmed document 'Sell Products' #1 of "))
        << why.toStdString();
}
