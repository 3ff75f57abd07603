#include "ProductEditorFixture.h"

#include "ProductDocumentView.h"
#include "ProductDocumentViewController.h"
#include "ProductRowsModel.h"

#include <CellTyping.h>

#include <Formatting.h>
#include <NumberField.h>
#include <ProductDocument.h>
#include <TaggedPopUpButton.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using EditorTestSupport::choose;

namespace {

QString title(ProductDocumentView *page, const char *identifier)
{
    return page->rowsModel()
        ->headerData(ProductRowsModel::column(QLatin1String(identifier)), Qt::Horizontal)
        .toString();
}

bool hidden(ProductDocumentView *page, const char *identifier)
{
    return page->table()->isColumnHidden(ProductRowsModel::column(QLatin1String(identifier)));
}

void setBoxes(ProductDocumentView *page, bool vat, bool gst)
{
    for (auto [box, on] : {std::pair{page->vatCheck(), vat}, std::pair{page->gstCheck(), gst}}) {
        if (box->isChecked() != on)
            box->click();
    }
}

// Opens the cell's editor and types into it as a user does; the editor stays open.
QLineEdit *typeInCell(QTableView *table, int row, const char *column, const QString &text)
{
    const QModelIndex cell = table->model()->index(row, ProductRowsModel::column(QLatin1String(column)));
    table->setCurrentIndex(cell);
    table->edit(cell);
    auto *editor = table->viewport()->findChild<QLineEdit *>();
    if (editor) {
        editor->selectAll();
        QTest::keyClicks(editor, text);
    }
    return editor;
}

QList<int> selectedRows(QTableView *table)
{
    QList<int> rows;
    for (const QModelIndex &index : table->selectionModel()->selectedRows())
        rows.append(index.row());
    return rows;
}

} // namespace

// 3 x 10.00 of a product with VAT 20 % and GST 10 %, in a project that counts in euros.
TEST_F(ProductEditorFixture, TaxModeDecidesTheRowValuesTheHeadingsAndTheTaxAmount)
{
    setParams(true, true, 3);
    ProductDocumentViewController *editor = openNew(DocType::SellProduct);
    ProductDocumentView *page = editor->view();
    ASSERT_TRUE(dropProduct(editor, products[0]));
    edit(editor, 0, QStringLiteral("amount"), 3);
    EXPECT_EQ(title(page, "price"), QStringLiteral("Price, €"));
    EXPECT_EQ(title(page, "total"), QStringLiteral("Total, €"));
    EXPECT_EQ(page->saldoLabel()->text(), QStringLiteral("Saldo, €"));
    EXPECT_EQ(page->balanceDueLabel()->text(), QStringLiteral("Balance Due, €"));

    struct Case
    {
        bool vat, gst;
        double vatPercent, tax, net, total;
        QString percentTitle, taxTitle, amountCaption;
        bool taxShown;
    };
    const Case cases[] = {
        {true, false, 0.2, 5, 25, 30, "VAT %", "VAT, €", "VAT Amount, €", true},
        {false, true, 0.1, 3, 30, 33, "TAX %", "TAX, €", "TAX Amount, €", true},
        {false, false, 0, 0, 30, 30, "", "", "", false},
        // Both boxes: the figures follow GST, the headings name VAT.
        {true, true, 0.1, 3, 30, 33, "VAT %", "VAT, €", "VAT Amount, €", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "vat " << c.vat << " gst " << c.gst);
        setBoxes(page, c.vat, c.gst);
        EXPECT_EQ(editor->productDocument()->withVAT(), c.vat);
        EXPECT_EQ(editor->productDocument()->withGST(), c.gst);
        EXPECT_DOUBLE_EQ(cell(editor, 0, QStringLiteral("vatPercent")).toDouble(), c.vatPercent);
        EXPECT_DOUBLE_EQ(cell(editor, 0, QStringLiteral("vat")).toDouble(), c.tax);
        EXPECT_DOUBLE_EQ(cell(editor, 0, QStringLiteral("totalNet")).toDouble(), c.net);
        EXPECT_DOUBLE_EQ(cell(editor, 0, QStringLiteral("total")).toDouble(), c.total);
        EXPECT_EQ(page->balanceDue()->text(), Formatting::amountText(c.total));
        EXPECT_EQ(hidden(page, "vatPercent"), !c.taxShown);
        EXPECT_EQ(hidden(page, "vat"), !c.taxShown);
        EXPECT_EQ(hidden(page, "totalNet"), !c.taxShown);
        EXPECT_EQ(page->vatAmountLabel()->isVisibleTo(page), c.taxShown);
        EXPECT_EQ(page->vatAmount()->isVisibleTo(page), c.taxShown);
        if (c.taxShown) {
            EXPECT_EQ(title(page, "vatPercent"), c.percentTitle);
            EXPECT_EQ(title(page, "vat"), c.taxTitle);
            EXPECT_EQ(page->vatAmountLabel()->text(), c.amountCaption);
        }
        EXPECT_TRUE(page->saveButton()->isEnabled());
    }
}

TEST_F(ProductEditorFixture, ShipmentColumnBelongsToPurchasesAndReturns)
{
    for (DocType kind :
         {DocType::BuyProduct, DocType::SellProduct, DocType::SellIntangibles, DocType::MoveProduct,
          DocType::AddProduct, DocType::DeleteProduct, DocType::Return}) {
        ProductDocumentViewController *editor = openNew(kind);
        const bool shown = kind == DocType::BuyProduct || kind == DocType::Return;
        EXPECT_EQ(!hidden(editor->view(), "includeShipment"), shown) << kind.name().toStdString();
    }
}

TEST_F(ProductEditorFixture, DroppedProductIsPricedByTheDocumentKind)
{
    struct Case
    {
        DocType kind;
        bool withCustomer;
        double price, baseCost, vatRate, gstRate;
    };
    // Product 1: sale price 10, base cost 6, VAT 20 %, GST 10 %; the customer takes 12.5 % off.
    const Case cases[] = {
        {DocType::BuyProduct, true, 6, 6, 0, 0},      {DocType::MoveProduct, false, 6, 6, 0, 0},
        {DocType::AddProduct, false, 6, 6, 0, 0},     {DocType::DeleteProduct, false, 6, 6, 0, 0},
        {DocType::Return, true, 10, 6, 0, 0},         {DocType::SellProduct, false, 10, 6, 20, 10},
        {DocType::SellProduct, true, 8.8, 6, 20, 10},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind.name().toStdString());
        ProductDocumentViewController *editor = openNew(c.kind);
        if (c.withCustomer)
            pickContragent(editor, QStringLiteral("Customer"));
        ASSERT_TRUE(dropProduct(editor, products[0]));
        const ProductDocumentRow *row = editor->productDocument()->rows().value(0);
        ASSERT_TRUE(row);
        EXPECT_DOUBLE_EQ(row->amount(), 1);
        EXPECT_DOUBLE_EQ(row->priceCost(), c.price);
        EXPECT_DOUBLE_EQ(row->baseCost(), c.baseCost);
        EXPECT_DOUBLE_EQ(row->currentPriceCost(), 10);
        EXPECT_DOUBLE_EQ(row->vatRate(), c.vatRate);
        EXPECT_DOUBLE_EQ(row->gstRate(), c.gstRate);
    }
}

TEST_F(ProductEditorFixture, DropsComeOnlyFromTheListTheKindAndWarehouseNarrow)
{
    ProductDocumentViewController *sale = openNew(DocType::SellProduct);
    EXPECT_FALSE(drop(sale, QStringLiteral("ProductGroup_%1").arg(groupID)));
    EXPECT_FALSE(drop(sale, QStringLiteral("hello")));
    ASSERT_TRUE(dropProduct(sale, products[1]));
    ASSERT_TRUE(dropProduct(sale, products[0]));
    // Again, dropped on the first row: its own row grows, nothing is added.
    ASSERT_TRUE(dropProduct(sale, products[1]));
    ASSERT_EQ(sale->productDocument()->rows().size(), 2);
    EXPECT_DOUBLE_EQ(sale->productDocument()->rows().at(0)->amount(), 2);
    EXPECT_EQ(cell(sale, 1, QStringLiteral("number")).toInt(), 2);
    // Nothing of Product 1 lies on the Annex: once it is the source, the product is refused.
    choose(sale->view()->stockFrom(), annexStock);
    EXPECT_FALSE(dropProduct(sale, products[0]));

    ProductDocumentViewController *intangibles = openNew(DocType::SellIntangibles);
    EXPECT_FALSE(dropProduct(intangibles, products[0]));
    EXPECT_TRUE(dropProduct(intangibles, serviceID));
    ProductDocumentViewController *purchase = openNew(DocType::BuyProduct);
    EXPECT_FALSE(dropProduct(purchase, serviceID));
}

TEST_F(ProductEditorFixture, TypedQuantitiesAndPricesGoIntoTheRow)
{
    ProductDocumentViewController *purchase = openNew(DocType::BuyProduct);
    ASSERT_TRUE(dropProduct(purchase, products[0]));
    const struct
    {
        QVariant typed;
        double stored;
    } quantities[] = {{QStringLiteral("2.125"), 2.12},
                      {QStringLiteral("2.375"), 2.38},
                      {QStringLiteral("250"), 250},
                      {QString(), 0}};
    for (const auto &q : quantities) {
        edit(purchase, 0, QStringLiteral("amount"), q.typed);
        EXPECT_DOUBLE_EQ(purchase->productDocument()->rows().at(0)->amount(), q.stored);
    }
    // The emptied quantity leaves nothing to confirm.
    EXPECT_FALSE(purchase->view()->confirmButton()->isEnabled());
    edit(purchase, 0, QStringLiteral("amount"), QStringLiteral("4"));
    edit(purchase, 0, QStringLiteral("price"), QStringLiteral("7.5"));
    const ProductDocumentRow *bought = purchase->productDocument()->rows().at(0);
    EXPECT_DOUBLE_EQ(bought->priceCost(), 7.5);
    EXPECT_DOUBLE_EQ(bought->baseCost(), 7.5);
    EXPECT_DOUBLE_EQ(bought->priceCostSum(), 30);
    EXPECT_EQ(purchase->view()->balanceDue()->text(), QStringLiteral("30.00"));

    // The shipment flag only marks the row: totals and the save button stay as they were.
    purchase->view()->saveButton()->setEnabled(false);
    QAbstractItemModel *model = purchase->view()->table()->model();
    const QModelIndex flag = model->index(0, ProductRowsModel::column(QStringLiteral("includeShipment")));
    EXPECT_TRUE(model->setData(flag, Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_FALSE(bought->includeShipment());
    EXPECT_EQ(purchase->view()->balanceDue()->text(), QStringLiteral("30.00"));
    EXPECT_FALSE(purchase->view()->saveButton()->isEnabled());

    ProductDocumentViewController *sale = openNew(DocType::SellProduct);
    ASSERT_TRUE(dropProduct(sale, products[0]));
    edit(sale, 0, QStringLiteral("price"), QStringLiteral("12"));
    EXPECT_DOUBLE_EQ(sale->productDocument()->rows().at(0)->baseCost(), 6);
}

TEST_F(ProductEditorFixture, RowKeepsItsSelectionThroughEditsAndDeleteRowTakesItEvenMidEdit)
{
    ProductDocumentViewController *purchase = openNew(DocType::BuyProduct);
    ASSERT_TRUE(dropProduct(purchase, products[0]));
    ASSERT_TRUE(dropProduct(purchase, products[1]));
    ProductDocumentView *page = purchase->view();
    page->window()->show();
    page->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page->window()));
    QTableView *table = page->table();
    const ProductDocument *doc = purchase->productDocument();

    table->selectRow(1);
    QLineEdit *editor = typeInCell(table, 1, "amount", QStringLiteral("5"));
    ASSERT_TRUE(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents(); // the delegate commits on a queued call
    EXPECT_DOUBLE_EQ(doc->rows().at(1)->amount(), 5);
    // The typed row stays selected, and so it does when another product comes in.
    ASSERT_TRUE(dropProduct(purchase, products[2]));
    EXPECT_EQ(selectedRows(table), QList<int>{1});
    EXPECT_TRUE(page->deleteRowButton()->isEnabled());

    // Pressed while a quantity is being typed, Delete Row takes the row at once.
    ASSERT_TRUE(typeInCell(table, 1, "amount", QStringLiteral("9")));
    QTest::mouseClick(page->deleteRowButton(), Qt::LeftButton);
    ASSERT_EQ(doc->rows().size(), 2);
    EXPECT_EQ(doc->rows().at(1)->productID(), products[2]);
    EXPECT_EQ(cell(purchase, 1, QStringLiteral("number")).toInt(), 2);
    EXPECT_EQ(page->balanceDue()->text(), QStringLiteral("24.00")); // 6 + 18

    // Re-pricing by tax mode or discount keeps the selection too.
    setParams(true, true);
    ProductDocumentViewController *sale = openNew(DocType::SellProduct);
    ASSERT_TRUE(dropProduct(sale, products[0]));
    ASSERT_TRUE(dropProduct(sale, products[1]));
    sale->view()->table()->selectRow(1);
    sale->view()->gstCheck()->click();
    sale->view()->discountSlider()->setValue(10);
    EXPECT_DOUBLE_EQ(sale->productDocument()->rows().at(1)->priceCost(), 18);
    EXPECT_EQ(selectedRows(sale->view()->table()), QList<int>{1});
    EXPECT_TRUE(sale->view()->deleteRowButton()->isEnabled());
}

// Typed with the keys into a purchase's cells, a quantity or price the row cannot keep leaves the
// row and its totals as they were, and the cell shows the old value marked, the text in its tip.
TEST_F(ProductEditorFixture, RefusedTypedNumbersAreMarkedInTheirCell)
{
    ProductDocumentViewController *purchase = openNew(DocType::BuyProduct);
    ASSERT_TRUE(dropProduct(purchase, products[0]));
    edit(purchase, 0, QStringLiteral("amount"), QStringLiteral("3"));
    edit(purchase, 0, QStringLiteral("price"), QStringLiteral("10"));
    ProductDocumentView *page = purchase->view();
    page->window()->show();
    QTableView *table = page->table();
    const ProductDocumentRow *row = purchase->productDocument()->rows().at(0);
    for (const char *column : {"amount", "price"}) {
        for (const QString &typed : {QStringLiteral("1e30"), QStringLiteral("nan"), QStringLiteral("abc")}) {
            const std::string where = std::string(column) + " " + typed.toStdString();
            const QModelIndex at = table->model()->index(0, ProductRowsModel::column(QLatin1String(column)));
            typeInCell(*table, at, typed);
            EXPECT_DOUBLE_EQ(row->amount(), 3) << where;
            EXPECT_DOUBLE_EQ(row->priceCost(), 10) << where;
            EXPECT_EQ(at.data().toString(),
                      QLatin1String(column) == QLatin1String("amount") ? "3.00" : "10.00")
                << where;
            EXPECT_EQ(at.data(Qt::ToolTipRole).toString(), NumberField::notANumberText(typed)) << where;
            EXPECT_EQ(at.data(Qt::ForegroundRole).value<QColor>(), NumberField::refusedTextColor()) << where;
        }
    }
    EXPECT_EQ(page->balanceDue()->text(), QStringLiteral("30.00"));
}
