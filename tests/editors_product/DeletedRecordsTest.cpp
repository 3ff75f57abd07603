#include "ProductEditorFixture.h"

#include "ProductDocumentView.h"
#include "ProductDocumentViewController.h"

#include <OtherProcess.h>
#include <Product.h>
#include <ProductDocument.h>
#include <Stock.h>
#include <StockValueShown.h>
#include <StoredRecords.h>
#include <TaggedPopUpButton.h>

#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include <iterator>

namespace {

QString lastAlert(const ScriptedAlertPresenter &alerts)
{
    return alerts.shown().isEmpty() ? QString() : alerts.shown().last().request.informativeText;
}

const QString deletedElsewhere =
    QStringLiteral("The record has been deleted in another window or program.\nCan't confirm document.\n");

} // namespace

// Product 1 entered, 3 of it, in each kind that moves stock; then another program on the same file
// deletes the warehouse the row goes onto or leaves (its stock stays). Confirm refuses the row by
// the warehouse's number; nothing is stored, billed or moved.
TEST_F(ProductEditorFixture, EveryKindRefusesAWarehouseAnotherProgramDeletedWhileItWasOpen)
{
    const struct
    {
        DocType kind;
        bool from; // the warehouse deleted is the one the goods leave
        const char *words;
    } cases[] = {
        {DocType::BuyProduct, false, "it goes to"},  {DocType::AddProduct, false, "it goes to"},
        {DocType::Return, false, "it goes to"},      {DocType::SellProduct, true, "it leaves"},
        {DocType::DeleteProduct, true, "it leaves"}, {DocType::MoveProduct, true, "it leaves"},
        {DocType::MoveProduct, false, "it goes to"},
    };
    const qint64 product = products.at(0);
    // Stored before any is deleted: a new warehouse never takes the number of one deleted.
    QList<qint64> warehouses;
    while (warehouses.size() < qsizetype(std::size(cases))) {
        warehouses.append(addStock(QStringLiteral("Gone %1").arg(warehouses.size() + 1)));
        putOnStock(warehouses.last(), product, 10);
    }
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind.name().toStdString() + (c.from ? ", From" : ", To"));
        const qint64 gone = warehouses.takeFirst();
        ProductDocumentViewController *editor = openNew(c.kind);
        if (c.kind.isOneOf({DocType::BuyProduct, DocType::SellProduct, DocType::Return}))
            pickContragent(editor, QStringLiteral("Customer"));
        if (c.from)
            EditorTestSupport::choose(editor->view()->stockFrom(), gone);
        if (!c.from || c.kind == DocType::MoveProduct)
            EditorTestSupport::choose(editor->view()->stockTo(), c.from ? annexStock : gone);
        ASSERT_TRUE(dropProduct(editor, product));
        edit(editor, 0, QStringLiteral("amount"), QStringLiteral("3"));
        {
            OtherProcess other(projectPath(connector));
            ASSERT_TRUE(other.isOpen());
            ASSERT_TRUE(other.remove<Stock>(gone));
        }
        const qsizetype alertsBefore = alerts.shown().size();
        const int rowsBefore = storedRows();
        const double billedBefore = contragentBalance(customer);

        editor->view()->confirmButton()->click();
        EXPECT_EQ(alerts.shown().size(), alertsBefore + 1);
        EXPECT_EQ(lastAlert(alerts),
                  QStringLiteral("Row 1 (Product 1): the warehouse #%1 %2 is no longer stored.\n")
                          .arg(gone)
                          .arg(QLatin1String(c.words)) +
                      deletedElsewhere);
        EXPECT_FALSE(editor->productDocument()->confirmed());
        EXPECT_EQ(editor->productDocument()->id(), 0);
        EXPECT_EQ(storedRows(), rowsBefore);
        EXPECT_DOUBLE_EQ(contragentBalance(customer), billedBefore);
        EXPECT_DOUBLE_EQ(onStock(gone, product), 10);
        EXPECT_DOUBLE_EQ(onStock(mainStock, product), 100);
        EXPECT_DOUBLE_EQ(onStock(annexStock, product), 0);
    }
}

// A move saved as a draft from Shelf to Annex with Product 1 and Product 2; Product 2 and Shelf are
// deleted since (by another program, or by an older version of the program). Reopened, the row,
// the From field and the product list's caption name them as the deleted records they were, by
// their numbers, and so do Confirm's words; nothing moves.
TEST_F(ProductEditorFixture, AReopenedDraftNamesItsDeletedRecordsByTheirNumbers)
{
    const qint64 shelf = addStock(QStringLiteral("Shelf"));
    putOnStock(shelf, products.at(0), 10);
    putOnStock(shelf, products.at(1), 10);
    ProductDocumentViewController *editor = openNew(DocType::MoveProduct);
    EditorTestSupport::choose(editor->view()->stockFrom(), shelf);
    EditorTestSupport::choose(editor->view()->stockTo(), annexStock);
    ASSERT_TRUE(dropProduct(editor, products.at(0)));
    ASSERT_TRUE(dropProduct(editor, products.at(1)));
    edit(editor, 0, QStringLiteral("amount"), QStringLiteral("2"));
    edit(editor, 1, QStringLiteral("amount"), QStringLiteral("3"));
    editor->view()->saveButton()->click();
    const qint64 id = editor->productDocument()->id();
    ASSERT_NE(id, 0) << lastAlert(alerts).toStdString();
    editor->view()->closeButton()->click();
    // The page of the closed editor goes once its click is over, as the event loop has it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    {
        OtherProcess other(projectPath(connector));
        ASSERT_TRUE(other.isOpen());
        ASSERT_TRUE(other.remove<Product>(products.at(1)));
        ASSERT_TRUE(other.remove<Stock>(shelf));
    }

    ProductDocumentViewController *reopened = openStored(id);
    ASSERT_TRUE(reopened);
    const QString product = QStringLiteral("deleted product #%1").arg(products.at(1));
    const QString warehouse = QStringLiteral("deleted warehouse #%1").arg(shelf);
    EXPECT_EQ(cell(reopened, 0, QStringLiteral("name")).toString(), QStringLiteral("Product 1"));
    EXPECT_EQ(cell(reopened, 1, QStringLiteral("name")).toString(), product);
    EXPECT_EQ(reopened->view()->stockFrom()->currentText(), warehouse);
    EXPECT_EQ(reopened->view()->stockFrom()->selectedTag(), shelf);
    EXPECT_EQ(reopened->view()->stockTo()->currentText(), QStringLiteral("Annex"));
    const auto *caption = reopened->view()->findChild<QLabel *>(QStringLiteral("stockNameLabelForProducts"));
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->text(), QStringLiteral("All Products on '%1'").arg(warehouse));
    snapshot(reopened, QStringLiteral("reopened-draft-deleted-records"));
    ASSERT_TRUE(reopened->view()->confirmButton()->isEnabled());
    reopened->view()->confirmButton()->click();
    const QString leaves = QStringLiteral(": the warehouse #%1 it leaves is no longer stored.\n").arg(shelf);
    EXPECT_EQ(lastAlert(alerts),
              QStringLiteral("Row 1 (Product 1)") + leaves +
                  QStringLiteral("Row 2 (%1): the product is no longer stored.\n").arg(product) +
                  QStringLiteral("Row 2 (%1)").arg(product) + leaves + deletedElsewhere);
    EXPECT_FALSE(reopened->productDocument()->confirmed());
    EXPECT_DOUBLE_EQ(onStock(shelf, products.at(0)), 10);
    EXPECT_DOUBLE_EQ(onStock(shelf, products.at(1)), 10);
    EXPECT_DOUBLE_EQ(onStock(annexStock, products.at(0)), 0);
}

// 100 of Product 1 and of Product 2 held on Main at 6.00 and 12.00. In one tab the user enters a
// sale of 10 of Product 2, whose row takes the 12.00 of that moment; in another, a purchase of 100
// of each at typed prices of 12.00 and 24.00, whose rows carry the typed prices as their cost,
// and confirms it: the program keeps 9.00 and 18.00. Then the sale is confirmed. Another program
// deletes both products with SQL of its own while the file is open here: the balance, its header
// figure and the stock report show each product's stock as just before, whatever its rows hold.
TEST_F(ProductEditorFixture, AProductDeletedElsewhereKeepsTheValueItsStockHad)
{
    const qint64 first = products.at(0);
    const qint64 second = products.at(1);
    ProductDocumentViewController *sale = openNew(DocType::SellProduct);
    pickContragent(sale, QStringLiteral("Customer"));
    ASSERT_TRUE(dropProduct(sale, second));
    edit(sale, 0, QStringLiteral("amount"), QStringLiteral("10"));

    ProductDocumentViewController *purchase = openNew(DocType::BuyProduct);
    pickContragent(purchase, QStringLiteral("Customer"));
    ASSERT_TRUE(dropProduct(purchase, first));
    ASSERT_TRUE(dropProduct(purchase, second));
    edit(purchase, 0, QStringLiteral("amount"), QStringLiteral("100"));
    edit(purchase, 1, QStringLiteral("amount"), QStringLiteral("100"));
    edit(purchase, 0, QStringLiteral("price"), QStringLiteral("12"));
    edit(purchase, 1, QStringLiteral("price"), QStringLiteral("24"));
    purchase->view()->confirmButton()->click();
    sale->view()->confirmButton()->click();
    ASSERT_TRUE(alerts.shown().isEmpty()) << lastAlert(alerts).toStdString();
    EXPECT_DOUBLE_EQ(connector.get<Product>(first)->baseCost(), 9);
    EXPECT_DOUBLE_EQ(connector.get<Product>(second)->baseCost(), 18);

    const QDateTime instant = at(2026, 3, 16);
    const QStringList firstBefore = StockValueShown::of(connector, first, instant);
    const QStringList secondBefore = StockValueShown::of(connector, second, instant);
    // 200 x 9 + 190 x 18 + 100 x (18 + 24 + 30); the report counts what documents brought.
    ASSERT_TRUE(firstBefore.contains(QStringLiteral("balance: Main|12420|0")))
        << firstBefore.join('\n').toStdString();
    ASSERT_TRUE(firstBefore.contains(QStringLiteral("report: warehouse #%1 100 / 900").arg(mainStock)));
    ASSERT_TRUE(secondBefore.contains(QStringLiteral("report: warehouse #%1 90 / 1620").arg(mainStock)));
    {
        OtherProcess other(projectPath(connector));
        ASSERT_TRUE(other.isOpen());
        ASSERT_TRUE(other.connector().execService(
            QStringLiteral("DELETE FROM product WHERE id IN (%1,%2)").arg(first).arg(second)));
    }
    EXPECT_FALSE(connector.get<Product>(first));
    EXPECT_EQ(StockValueShown::of(connector, first, instant).join('\n').toStdString(),
              firstBefore.join('\n').toStdString());
    EXPECT_EQ(StockValueShown::of(connector, second, instant).join('\n').toStdString(),
              secondBefore.join('\n').toStdString());
}
