#include "ProductEditorFixture.h"

#include "ProductDocumentView.h"
#include "ProductDocumentViewController.h"
#include "ProductRowsModel.h"

#include <CatalogOutline.h>
#include <Constants.h>
#include <Contragent.h>
#include <DateField.h>
#include <Formatting.h>
#include <NotificationCenter.h>
#include <NotificationRecorder.h>
#include <NumberField.h>
#include <Product.h>
#include <ProductDocument.h>
#include <ProductView.h>
#include <ProductViewController.h>
#include <TaggedPopUpButton.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

using EditorTestSupport::choose;
using EditorTestSupport::type;

namespace {

// Every input of a confirmed document is locked, rows included; Close stays.
void expectReadOnly(ProductEditorFixture *, ProductDocumentViewController *editor)
{
    ProductDocumentView *page = editor->view();
    const QList<QWidget *> inputs = {page->date(),
                                     page->stockFrom(),
                                     page->stockTo(),
                                     page->selectContragentButton(),
                                     page->clearContragentButton(),
                                     page->vatCheck(),
                                     page->gstCheck(),
                                     page->shipment(),
                                     page->deferment(),
                                     page->discount(),
                                     page->discountSlider(),
                                     page->deleteRowButton(),
                                     page->saveButton(),
                                     page->deleteButton(),
                                     page->confirmButton()};
    for (QWidget *input : inputs)
        EXPECT_FALSE(input->isEnabled()) << input->objectName().toStdString();
    EXPECT_TRUE(page->closeButton()->isEnabled());
    // The counterparty's name too, greyed as the buttons beside it.
    EXPECT_EQ(EditorTestSupport::fieldsNotGreyed(page), QStringList());
    QAbstractItemModel *model = page->table()->model();
    const QModelIndex amount = model->index(0, ProductRowsModel::column(QStringLiteral("amount")));
    EXPECT_FALSE(model->flags(amount) & (Qt::ItemIsEditable | Qt::ItemIsSelectable));
    EXPECT_FALSE(model->setData(amount, QStringLiteral("99")));
    EXPECT_EQ(page->table()->selectionMode(), QAbstractItemView::NoSelection);
}

} // namespace

TEST_F(ProductEditorFixture, PurchaseOfFiveRowsIsEnteredThroughTheFormAndConfirmed)
{
    ProductDocumentViewController *editor = openNew(DocType::BuyProduct);
    ProductDocumentView *page = editor->view();
    EXPECT_FALSE(page->stockFrom()->isVisibleTo(page));
    EXPECT_EQ(page->stockTo()->selectedTag(), mainStock); // the default warehouse
    EXPECT_FALSE(page->confirmButton()->isEnabled());

    enterFiveRows(editor, products);
    edit(editor, 4, QStringLiteral("price"), QStringLiteral("40"));
    pickContragent(editor, QStringLiteral("Customer"));
    // A purchase is priced at base cost; the customer's discount is not taken.
    EXPECT_DOUBLE_EQ(cell(editor, 0, QStringLiteral("price")).toDouble(), 6);
    ProductDocument *doc = editor->productDocument();
    EXPECT_DOUBLE_EQ(doc->rows().at(4)->baseCost(), 40);
    // 2 x 6 + 3 x 12 + 4 x 18 + 5 x 24 + 6 x 40
    EXPECT_EQ(page->totalAmount()->text(), QStringLiteral("20.00"));
    EXPECT_EQ(page->balanceDue()->text(), QStringLiteral("480.00"));
    snapshot(editor, QStringLiteral("purchase-entered"));

    ASSERT_TRUE(page->saveButton()->isEnabled());
    page->saveButton()->click();
    ASSERT_NE(doc->id(), 0);
    EXPECT_EQ(storedRows(), 5);
    EXPECT_FALSE(page->saveButton()->isEnabled());
    EXPECT_TRUE(page->deleteButton()->isEnabled());

    ASSERT_TRUE(page->confirmButton()->isEnabled());
    page->confirmButton()->click();
    ASSERT_TRUE(alerts.shown().isEmpty()) << alerts.shown().first().request.informativeText.toStdString();
    std::unique_ptr<ProductDocument> stored = connector.get<ProductDocument>(doc->id());
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->confirmed());
    EXPECT_DOUBLE_EQ(stored->docSum(), 480);
    EXPECT_DOUBLE_EQ(onStock(mainStock, products[0]), 102);
    EXPECT_DOUBLE_EQ(onStock(mainStock, products[4]), 106);
    EXPECT_DOUBLE_EQ(std::abs(contragentBalance(customer)), 480);
    EXPECT_EQ(page->contragentBalance()->text(),
              QStringLiteral("%1").arg(Formatting::amountText(contragentBalance(customer))));
    EXPECT_TRUE(page->documentTitle()->text().endsWith(QStringLiteral("(read)")));
    expectReadOnly(this, editor);
    EXPECT_FALSE(dropProduct(editor, products[0]));
    snapshot(editor, QStringLiteral("purchase-confirmed"));
}

TEST_F(ProductEditorFixture, SaleOfFiveRowsTakesDiscountAndTaxAndMovesStockAndBalance)
{
    setParams(false, true);
    ProductDocumentViewController *editor = openNew(DocType::SellProduct);
    ProductDocumentView *page = editor->view();
    EXPECT_FALSE(page->stockTo()->isVisibleTo(page));
    EXPECT_EQ(page->stockFrom()->selectedTag(), mainStock);
    EXPECT_TRUE(page->gstCheck()->isChecked());
    EXPECT_TRUE(page->gstCheck()->isEnabled());
    EXPECT_FALSE(page->vatCheck()->isEnabled());

    pickContragent(editor, QStringLiteral("Customer"));
    EXPECT_EQ(page->contragentField()->text(), QStringLiteral("Customer"));
    EXPECT_DOUBLE_EQ(page->discount()->value(), 12.5);
    enterFiveRows(editor, products);
    // 12.5 % is cut to 12 %: 10 x 0.88.
    EXPECT_DOUBLE_EQ(cell(editor, 0, QStringLiteral("price")).toDouble(), 8.8);
    type(page->shipment(), QStringLiteral("10"));
    // Net 2 x 8.8 + 3 x 17.6 + 4 x 26.4 + 5 x 35.2 + 6 x 44 = 616, GST 10 % on top, shipment 10.
    EXPECT_EQ(page->totalSum()->text(), QStringLiteral("616.00"));
    EXPECT_EQ(page->vatAmount()->text(), QStringLiteral("61.60"));
    EXPECT_EQ(page->balanceDue()->text(), QStringLiteral("687.60"));
    snapshot(editor, QStringLiteral("sale-entered"));

    ASSERT_TRUE(page->confirmButton()->isEnabled());
    page->confirmButton()->click();
    ASSERT_TRUE(alerts.shown().isEmpty()) << alerts.shown().first().request.informativeText.toStdString();
    ProductDocument *doc = editor->productDocument();
    std::unique_ptr<ProductDocument> stored = connector.get<ProductDocument>(doc->id());
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->confirmed());
    EXPECT_TRUE(stored->withGST());
    EXPECT_DOUBLE_EQ(stored->docSum(), 687.6);
    EXPECT_DOUBLE_EQ(stored->gstSum(), 61.6);
    EXPECT_DOUBLE_EQ(stored->contragentDiscount(), 12.5);
    EXPECT_DOUBLE_EQ(onStock(mainStock, products[0]), 98);
    EXPECT_DOUBLE_EQ(onStock(mainStock, products[4]), 94);
    EXPECT_DOUBLE_EQ(std::abs(contragentBalance(customer)), 687.6);
    expectReadOnly(this, editor);
    snapshot(editor, QStringLiteral("sale-confirmed"));
}

TEST_F(ProductEditorFixture, DiscountControlsRepriceFromTheSalePrice)
{
    Product sample;
    sample.setName(QStringLiteral("Sample"));
    ASSERT_EQ(connector.insert(sample), 1);
    putOnStock(mainStock, sample.id(), 5);
    ProductDocumentViewController *sale = openNew(DocType::SellProduct);
    ProductDocumentView *page = sale->view();
    ASSERT_TRUE(dropProduct(sale, products[0]));
    ASSERT_TRUE(dropProduct(sale, sample.id()));
    edit(sale, 0, QStringLiteral("price"), QStringLiteral("12"));
    edit(sale, 1, QStringLiteral("price"), QStringLiteral("3"));

    pickContragent(sale, QStringLiteral("Customer"));
    EXPECT_DOUBLE_EQ(cell(sale, 0, QStringLiteral("price")).toDouble(), 8.8); // the typed price is replaced
    type(page->discount(), QStringLiteral("10"));
    EXPECT_DOUBLE_EQ(cell(sale, 0, QStringLiteral("price")).toDouble(), 9);
    EXPECT_EQ(page->discountSlider()->value(), 10);
    page->discountSlider()->setValue(0);
    EXPECT_DOUBLE_EQ(cell(sale, 0, QStringLiteral("price")).toDouble(), 10);
    EXPECT_DOUBLE_EQ(page->discount()->value(), 0);
    EXPECT_DOUBLE_EQ(cell(sale, 1, QStringLiteral("price")).toDouble(), 3); // no sale price: kept
    EXPECT_EQ(page->balanceDue()->text(), QStringLiteral("13.00"));

    page->discountSlider()->setValue(20);
    page->clearContragentButton()->click();
    EXPECT_EQ(sale->productDocument()->contragentID(), 0);
    EXPECT_TRUE(page->contragentField()->text().isEmpty());
    EXPECT_DOUBLE_EQ(cell(sale, 0, QStringLiteral("price")).toDouble(), 8); // prices stay
}

TEST_F(ProductEditorFixture, CounterpartyPickerFollowsTheCatalogAndSelectionEnablesOnlyRowRemoval)
{
    ProductDocumentViewController *purchase = openNew(DocType::BuyProduct);
    Contragent newcomer;
    newcomer.setName(QStringLiteral("Newcomer"));
    ASSERT_EQ(connector.insert(newcomer), 1);
    NotificationCenter::defaultCenter().post(ContragentChangedNotification);
    pickContragent(purchase, QStringLiteral("Newcomer"));
    EXPECT_EQ(purchase->productDocument()->contragentID(), newcomer.id());

    ASSERT_TRUE(dropProduct(purchase, products[0]));
    purchase->view()->saveButton()->click();
    ASSERT_FALSE(purchase->view()->saveButton()->isEnabled());
    purchase->view()->table()->selectRow(0);
    EXPECT_TRUE(purchase->view()->deleteRowButton()->isEnabled());
    EXPECT_FALSE(purchase->view()->saveButton()->isEnabled());
}

namespace {

// The editor the table opened on its current cell.
QWidget *cellEditor(QTableView *table)
{
    const QList<QWidget *> children = table->viewport()->findChildren<QWidget *>();
    for (QWidget *child : children) {
        if (!child->isHidden())
            return child;
    }
    return nullptr;
}

} // namespace

TEST_F(ProductEditorFixture, ArrowsGoFromOneEditableCellToTheNextAndTypingEditsThere)
{
    ProductDocumentViewController *editor = openNew(DocType::BuyProduct);
    ASSERT_TRUE(dropProduct(editor, products.at(0)));
    ASSERT_TRUE(dropProduct(editor, products.at(1)));
    QTableView *table = editor->view()->table();
    const int amount = ProductRowsModel::column(QStringLiteral("amount"));
    const int price = ProductRowsModel::column(QStringLiteral("price"));
    ASSERT_LT(amount + 1, price) << "a cell that is not typed in stands between them";
    table->setCurrentIndex(table->model()->index(0, amount));
    // Typing starts editing the current cell; Return takes the typed value.
    QTest::keyClick(table, Qt::Key_7, Qt::NoModifier);
    QWidget *typing = cellEditor(table);
    ASSERT_NE(typing, nullptr);
    QTest::keyClick(typing, Qt::Key_Return);
    QCoreApplication::processEvents(); // the delegate commits through a queued call
    EXPECT_DOUBLE_EQ(cell(editor, 0, QStringLiteral("amount")).toDouble(), 7);
    // Right goes on to the price, past the packs; past the last editable cell it stays.
    QTest::keyClick(table, Qt::Key_Right);
    EXPECT_EQ(table->currentIndex(), table->model()->index(0, price));
    QTest::keyClick(table, Qt::Key_Right);
    EXPECT_EQ(table->currentIndex(), table->model()->index(0, price));
    QTest::keyClick(table, Qt::Key_Left);
    EXPECT_EQ(table->currentIndex(), table->model()->index(0, amount));
    QTest::keyClick(table, Qt::Key_Down);
    EXPECT_EQ(table->currentIndex(), table->model()->index(1, amount));
}
