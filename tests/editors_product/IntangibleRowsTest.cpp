#include "ProductEditorFixture.h"

#include "ProductDocumentView.h"
#include "ProductDocumentViewController.h"

#include <OtherProcess.h>
#include <Product.h>
#include <ProductDocument.h>
#include <ProductView.h>
#include <ProductViewController.h>
#include <RecordTreeItemModel.h>
#include <StoredRecords.h>

#include <QPushButton>

#include <functional>

namespace {

// The product's cell of the list beside the form.
QModelIndex listCell(ProductDocumentViewController *editor, qint64 productID, const QString &column)
{
    RecordTreeItemModel *list = editor->productListView()->model();
    return list->indexOf(editor->productForIdentifier(QStringLiteral("Product_%1").arg(productID)),
                         list->cells().indexOf(column));
}

// Ticks or clears the product's "Intangible" box in the product list beside the form.
bool markIntangible(ProductDocumentViewController *editor, qint64 productID, bool marked)
{
    const QModelIndex box = listCell(editor, productID, QStringLiteral("intangible"));
    return box.isValid() && editor->productListView()->model()->setData(
                                box, marked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

bool tickIntangible(ProductDocumentViewController *editor, qint64 productID)
{
    return markIntangible(editor, productID, true);
}

QString lastAlert(const ScriptedAlertPresenter &alerts)
{
    return alerts.shown().isEmpty() ? QString() : alerts.shown().last().request.informativeText;
}

} // namespace

// Apples, held nowhere, dragged into a purchase with 10, and then marked intangible while the
// purchase is open: in the list beside the form (stored at once, no alert) or by another process
// on the same file. Confirm reads the mark as stored and refuses the row; nothing is posted.
TEST_F(ProductEditorFixture, APurchaseRefusesAProductMarkedIntangibleWhileItWasOpen)
{
    const struct
    {
        const char *road;
        std::function<bool(ProductDocumentViewController *, qint64)> mark;
    } cases[] = {
        {"the list beside the form", tickIntangible},
        {"another process",
         [this](ProductDocumentViewController *, qint64 apples) {
             OtherProcess other(projectPath(connector));
             return other.isOpen() &&
                    other.change<Product>(apples, [](Product &p) { p.setIsIntangible(true); });
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.road);
        const qint64 apples = storedNamed<Product>(connector, QStringLiteral("Apples %1").arg(c.road));
        ProductDocumentViewController *editor = openNew(DocType::BuyProduct);
        pickContragent(editor, QStringLiteral("Customer"));
        ASSERT_TRUE(dropProduct(editor, apples));
        edit(editor, 0, QStringLiteral("amount"), QStringLiteral("10"));

        const qsizetype alertsBefore = alerts.shown().size();
        ASSERT_TRUE(c.mark(editor, apples));
        ASSERT_EQ(alerts.shown().size(), alertsBefore);
        ASSERT_TRUE(connector.get<Product>(apples)->isIntangible());
        editor->view()->confirmButton()->click();

        EXPECT_EQ(alerts.shown().size(), alertsBefore + 1);
        EXPECT_EQ(
            alerts.shown().size() > alertsBefore ? alerts.shown().last().request.informativeText : QString(),
            QStringLiteral("Row 1 (Apples %1): the product is marked intangible, and Buy Products takes "
                           "goods only.\nCan't confirm document.\n")
                .arg(c.road));
        EXPECT_FALSE(editor->productDocument()->confirmed());
        EXPECT_EQ(editor->productDocument()->id(), 0);
        EXPECT_EQ(storedRows(), 0);
        EXPECT_DOUBLE_EQ(onStock(mainStock, apples), 0);
        EXPECT_DOUBLE_EQ(contragentBalance(customer), 0);
    }
}

// A sale of goods offers an intangible product (it never holds stock); Confirm says where it is
// sold, in its own words only (no warehouse line about a product never held), and ends as every
// refusal does.
TEST_F(ProductEditorFixture, ASaleOfGoodsSaysWhereAnIntangibleIsSold)
{
    ProductDocumentViewController *sale = openNew(DocType::SellProduct);
    pickContragent(sale, QStringLiteral("Customer"));
    ASSERT_TRUE(dropProduct(sale, serviceID));
    sale->view()->confirmButton()->click();
    ASSERT_EQ(alerts.shown().size(), 1);
    EXPECT_EQ(alerts.shown().first().request.informativeText,
              QStringLiteral("'Service' is intangible: it is sold with Sell Intangibles.\n"
                             "Can't confirm document.\n"));
    EXPECT_FALSE(sale->productDocument()->confirmed());
    EXPECT_DOUBLE_EQ(contragentBalance(customer), 0);
}

// Service dragged into a sale of intangibles, 3 of it; then its mark is taken off (in the list
// beside the form, or, with the draft saved, by another process) and 20 of it are bought into
// Main. Confirm of the sale reads the mark as stored: the row is goods, sold with Sell Products;
// nothing is posted, the customer is not billed and Main keeps its 20.
TEST_F(ProductEditorFixture, ASaleOfIntangiblesRefusesAProductWhoseMarkWasTakenOff)
{
    const struct
    {
        const char *road;
        bool saved;
        std::function<bool(ProductDocumentViewController *)> unmark;
    } cases[] = {
        {"the list beside the form", false,
         [this](ProductDocumentViewController *sale) { return markIntangible(sale, serviceID, false); }},
        {"another process", true,
         [this](ProductDocumentViewController *) {
             OtherProcess other(projectPath(connector));
             return other.isOpen() &&
                    other.change<Product>(serviceID, [](Product &p) { p.setIsIntangible(false); });
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.road);
        ASSERT_TRUE(connector.get<Product>(serviceID)->isIntangible());
        const double stockBefore = onStock(mainStock, serviceID);
        ProductDocumentViewController *sale = openNew(DocType::SellIntangibles);
        pickContragent(sale, QStringLiteral("Customer"));
        ASSERT_TRUE(dropProduct(sale, serviceID));
        edit(sale, 0, QStringLiteral("amount"), QStringLiteral("3"));
        if (c.saved) {
            sale->view()->saveButton()->click();
            ASSERT_NE(sale->productDocument()->id(), 0);
        }
        ASSERT_TRUE(c.unmark(sale));
        ASSERT_FALSE(connector.get<Product>(serviceID)->isIntangible());

        ProductDocumentViewController *purchase = openNew(DocType::BuyProduct);
        pickContragent(purchase, QStringLiteral("Customer"));
        ASSERT_TRUE(dropProduct(purchase, serviceID));
        edit(purchase, 0, QStringLiteral("amount"), QStringLiteral("20"));
        purchase->view()->confirmButton()->click();
        ASSERT_TRUE(purchase->productDocument()->confirmed()) << lastAlert(alerts).toStdString();
        ASSERT_DOUBLE_EQ(onStock(mainStock, serviceID), stockBefore + 20);

        const double billedBefore = contragentBalance(customer);
        const qsizetype alertsBefore = alerts.shown().size();
        sale->view()->confirmButton()->click();
        EXPECT_EQ(alerts.shown().size(), alertsBefore + 1);
        EXPECT_EQ(
            lastAlert(alerts),
            QStringLiteral("Row 1 (Service): the product is not marked intangible: goods are sold with Sell "
                           "Products.\nCan't confirm document.\n"));
        EXPECT_FALSE(sale->productDocument()->confirmed());
        EXPECT_DOUBLE_EQ(contragentBalance(customer), billedBefore);
        EXPECT_DOUBLE_EQ(onStock(mainStock, serviceID), stockBefore + 20);
        // The next round starts from the service marked again, with its stock gone.
        ASSERT_TRUE(connector.execService(
            QStringLiteral("DELETE FROM stock_row WHERE product_id=%1").arg(serviceID)));
        std::unique_ptr<Product> service = connector.get<Product>(serviceID);
        service->setIsIntangible(true);
        ASSERT_EQ(connector.update(*service), 1);
    }
}

// A file of an earlier version holds Apples, marked intangible, 8 on Main and 8 on Annex. A sale
// of goods says how many are held where and that taking the mark off in Products sells them from
// the warehouse; Sell Intangibles lists Apples with what is held, and refuses the row. Nothing is
// billed and both warehouses keep their 8, until the mark is taken off: then the sale of goods
// takes 4 from Main.
TEST_F(ProductEditorFixture, AnOlderFilesMarkedStockLeavesOnlyOnceTheMarkIsOff)
{
    const qint64 apples =
        storedNamed<Product>(connector, QStringLiteral("Apples"), [](Product &p) { p.setPriceCost(5); });
    putOnStock(mainStock, apples, 8);
    putOnStock(annexStock, apples, 8);
    ASSERT_TRUE(
        connector.execService(QStringLiteral("UPDATE product SET is_intangible=1 WHERE id=%1").arg(apples)));
    const QString held = QStringLiteral("8.0 on 'Main', 8.0 on 'Annex'");

    // 4 Apples to the customer, Confirm pressed.
    const auto sellFour = [&](ProductDocumentViewController *editor) {
        pickContragent(editor, QStringLiteral("Customer"));
        EXPECT_TRUE(dropProduct(editor, apples));
        edit(editor, 0, QStringLiteral("amount"), QStringLiteral("4"));
        editor->view()->confirmButton()->click();
    };

    ProductDocumentViewController *intangibles = openNew(DocType::SellIntangibles);
    EXPECT_EQ(listCell(intangibles, apples, QStringLiteral("amount")).data().toString().toDouble(), 16);
    sellFour(intangibles);
    EXPECT_EQ(lastAlert(alerts),
              QStringLiteral("Row 1 (Apples): the product is marked intangible but holds %1. "
                             "Take the Intangible mark off in Products to sell them from the "
                             "warehouse with Sell Products.\nCan't confirm document.\n")
                  .arg(held));
    EXPECT_FALSE(intangibles->productDocument()->confirmed());

    ProductDocumentViewController *sale = openNew(DocType::SellProduct);
    sellFour(sale);
    EXPECT_EQ(lastAlert(alerts),
              QStringLiteral("'Apples' is marked intangible and holds %1. Take the Intangible "
                             "mark off in Products to sell them from the warehouse.\n"
                             "Can't confirm document.\n")
                  .arg(held));
    EXPECT_FALSE(sale->productDocument()->confirmed());
    EXPECT_DOUBLE_EQ(contragentBalance(customer), 0);
    EXPECT_DOUBLE_EQ(onStock(mainStock, apples), 8);
    EXPECT_DOUBLE_EQ(onStock(annexStock, apples), 8);

    ASSERT_EQ(alerts.shown().size(), 2);
    ASSERT_TRUE(markIntangible(sale, apples, false));
    EXPECT_EQ(alerts.shown().size(), 2) << "taken off without a question";
    sale->view()->confirmButton()->click();
    EXPECT_TRUE(sale->productDocument()->confirmed()) << lastAlert(alerts).toStdString();
    EXPECT_DOUBLE_EQ(onStock(mainStock, apples), 4);
    EXPECT_DOUBLE_EQ(onStock(annexStock, apples), 8);
    EXPECT_LT(contragentBalance(customer), 0);
}

// The way out is named in the purchase, move and write-off too. Their lists leave a marked product
// out: the row was entered before the mark came (an older file's draft, another program).
TEST_F(ProductEditorFixture, TheGoodsOnlyKindsNameTheWayOutForAnOlderFilesMarkedStock)
{
    const qint64 apples = storedNamed<Product>(connector, QStringLiteral("Apples"));
    putOnStock(mainStock, apples, 8);
    const auto setMark = [&](bool marked) {
        return connector.execService(
            QStringLiteral("UPDATE product SET is_intangible=%1 WHERE id=%2").arg(int(marked)).arg(apples));
    };
    for (const DocType kind : {DocType::BuyProduct, DocType::MoveProduct, DocType::DeleteProduct}) {
        SCOPED_TRACE(kind.name().toStdString());
        ProductDocumentViewController *editor = openNew(kind);
        if (kind == DocType::BuyProduct)
            pickContragent(editor, QStringLiteral("Customer"));
        if (kind == DocType::MoveProduct)
            EditorTestSupport::choose(editor->view()->stockTo(), annexStock);
        ASSERT_TRUE(dropProduct(editor, apples));
        edit(editor, 0, QStringLiteral("amount"), QStringLiteral("4"));
        ASSERT_TRUE(setMark(true));
        editor->view()->confirmButton()->click();
        ASSERT_TRUE(setMark(false));
        EXPECT_EQ(lastAlert(alerts),
                  QStringLiteral(
                      "Row 1 (Apples): the product is marked intangible, and %1 takes goods only. It "
                      "holds 8.0 on 'Main'. Take the Intangible mark off in Products, and %1 takes it as "
                      "goods.\nCan't confirm document.\n")
                      .arg(kind.name()));
        EXPECT_FALSE(editor->productDocument()->confirmed());
        EXPECT_DOUBLE_EQ(onStock(mainStock, apples), 8);
        EXPECT_DOUBLE_EQ(onStock(annexStock, apples), 0);
    }
}

// A product dragged into a sale, 3 of it, and then deleted by another program on the same file:
// Confirm refuses the row in the words every kind uses; nothing is stored or billed.
TEST_F(ProductEditorFixture, ASaleRefusesAProductAnotherProgramDeletedWhileItWasOpen)
{
    const struct
    {
        DocType kind;
        qint64 product;
        QString row;
    } cases[] = {
        {DocType::SellIntangibles, serviceID, QStringLiteral("Row 1 (Service)")},
        {DocType::SellProduct, products.at(0), QStringLiteral("Row 1 (Product 1)")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind.name().toStdString());
        ProductDocumentViewController *sale = openNew(c.kind);
        pickContragent(sale, QStringLiteral("Customer"));
        ASSERT_TRUE(dropProduct(sale, c.product));
        edit(sale, 0, QStringLiteral("amount"), QStringLiteral("3"));
        {
            OtherProcess other(projectPath(connector));
            ASSERT_TRUE(other.isOpen());
            ASSERT_TRUE(other.remove<Product>(c.product));
        }
        const qsizetype alertsBefore = alerts.shown().size();
        const int rowsBefore = storedRows();
        const double billedBefore = contragentBalance(customer);
        sale->view()->confirmButton()->click();
        EXPECT_EQ(alerts.shown().size(), alertsBefore + 1);
        EXPECT_EQ(lastAlert(alerts),
                  c.row + QStringLiteral(": the product is no longer stored.\nThe record has been deleted in "
                                         "another window or program.\nCan't confirm document.\n"));
        EXPECT_FALSE(sale->productDocument()->confirmed());
        EXPECT_EQ(sale->productDocument()->id(), 0);
        EXPECT_EQ(storedRows(), rowsBefore);
        EXPECT_DOUBLE_EQ(contragentBalance(customer), billedBefore);
    }
}

// A file of an earlier version holds less than nothing of Apples, marked intangible: -5 on Main.
// Nothing of it can be sold, so the words say to take the mark off and bring the stock back with a
// purchase or an addition; following them, the sale of 2 goes through.
TEST_F(ProductEditorFixture, AMarkedProductHeldBelowNothingIsBroughtBackBeforeItIsSold)
{
    const qint64 apples =
        storedNamed<Product>(connector, QStringLiteral("Apples"), [](Product &p) { p.setPriceCost(5); });
    putOnStock(mainStock, apples, -5);
    ASSERT_TRUE(
        connector.execService(QStringLiteral("UPDATE product SET is_intangible=1 WHERE id=%1").arg(apples)));

    ProductDocumentViewController *sale = openNew(DocType::SellProduct);
    pickContragent(sale, QStringLiteral("Customer"));
    ASSERT_TRUE(dropProduct(sale, apples));
    edit(sale, 0, QStringLiteral("amount"), QStringLiteral("2"));
    sale->view()->confirmButton()->click();
    EXPECT_EQ(lastAlert(alerts),
              QStringLiteral("'Apples' is marked intangible and holds -5.0 on 'Main'. Take the Intangible "
                             "mark off in Products and bring the stock back with Buy Products or Add "
                             "Products.\nCan't confirm document.\n"));
    ASSERT_FALSE(sale->productDocument()->confirmed());

    std::unique_ptr<Product> unmarked = connector.get<Product>(apples);
    unmarked->setIsIntangible(false);
    ASSERT_EQ(connector.update(*unmarked), 1);
    ProductDocumentViewController *purchase = openNew(DocType::BuyProduct);
    pickContragent(purchase, QStringLiteral("Customer"));
    ASSERT_TRUE(dropProduct(purchase, apples));
    edit(purchase, 0, QStringLiteral("amount"), QStringLiteral("7"));
    purchase->view()->confirmButton()->click();
    ASSERT_TRUE(purchase->productDocument()->confirmed()) << lastAlert(alerts).toStdString();
    ASSERT_DOUBLE_EQ(onStock(mainStock, apples), 2);

    sale->view()->confirmButton()->click();
    EXPECT_TRUE(sale->productDocument()->confirmed()) << lastAlert(alerts).toStdString();
    EXPECT_DOUBLE_EQ(onStock(mainStock, apples), 0);
}
