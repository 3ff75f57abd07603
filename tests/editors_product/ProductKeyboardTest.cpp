#include "ProductEditorFixture.h"

#include "ProductDocumentView.h"
#include "ProductDocumentViewController.h"
#include "ProductRowsModel.h"

#include <CatalogOutline.h>
#include <ContragentSelectView.h>
#include <DateField.h>
#include <NumberField.h>
#include <Popover.h>
#include <ProductDocument.h>
#include <ProductView.h>
#include <ProductViewController.h>
#include <TaggedPopUpButton.h>
#include <TypedDates.h>
#include <WithLocale.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using EditorTestSupport::moveTo;
using EditorTestSupport::press;
using EditorTestSupport::tabTo;
using EditorTestSupport::typeKeys;

namespace {

// Product documents entered with the keyboard alone, from the opened tab to Confirm, as a user
// without a mouse does: Tab from field to field, arrows and letters in the pop-ups and lists,
// Space on buttons, Return to pick and to end a typed cell.
class ProductKeyboard : public ProductEditorFixture
{
protected:
    ProductDocumentViewController *openByKeyboard(DocType kind)
    {
        ProductDocumentViewController *editor = openNew(kind);
        EXPECT_TRUE(EditorTestSupport::activate(editor->view()));
        // The tab opens on its first field.
        EXPECT_EQ(QApplication::focusWidget(), editor->view()->date());
        return editor;
    }

    void pickCustomerByKeyboard(ProductDocumentViewController *editor)
    {
        EditorTestSupport::pickByKeyboard(editor->contragentSelectView(),
                                          editor->view()->selectContragentButton(),
                                          QStringLiteral("Customer"));
        EXPECT_EQ(editor->view()->contragentField()->text(), QStringLiteral("Customer"));
    }

    // The product comes in by the key; the focus lands on its quantity, where the typed number
    // goes, and Return ends the cell.
    void addByKeyboard(ProductDocumentViewController *editor, const QString &name, Qt::Key key,
                       const QString &quantity)
    {
        CatalogOutline *list = editor->productListView()->outlineView();
        ASSERT_TRUE(tabTo(list));
        moveTo(list, name);
        press(key);
        QTableView *table = editor->view()->table();
        ASSERT_EQ(QApplication::focusWidget(), table);
        const QModelIndex current = table->currentIndex();
        EXPECT_EQ(current.column(), ProductRowsModel::column(QStringLiteral("amount")));
        EXPECT_EQ(cell(editor, current.row(), QStringLiteral("name")).toString(), name);
        typeKeys(quantity);
        press(Qt::Key_Return);
        QApplication::processEvents(); // the delegate commits through a queued call
        EXPECT_DOUBLE_EQ(cell(editor, current.row(), QStringLiteral("amount")).toDouble(),
                         quantity.toDouble());
    }

    static void confirmByKeyboard(ProductDocumentViewController *editor)
    {
        ASSERT_TRUE(tabTo(editor->view()->confirmButton()));
        press(Qt::Key_Space);
        EXPECT_TRUE(editor->productDocument()->confirmed()) << editor->alertMessage().toStdString();
    }
};

} // namespace

TEST_F(ProductKeyboard, APurchaseIsEnteredWithTheKeyboardAlone)
{
    ProductDocumentViewController *editor = openByKeyboard(DocType::BuyProduct);
    ProductDocumentView *page = editor->view();
    // The warehouse pop-up takes the first letter of a name.
    ASSERT_TRUE(tabTo(page->stockTo()));
    typeKeys(QStringLiteral("A"));
    EXPECT_EQ(page->stockTo()->selectedTag(), annexStock);
    pickCustomerByKeyboard(editor);
    addByKeyboard(editor, QStringLiteral("Product 2"), Qt::Key_Return, QStringLiteral("4"));
    // Right goes on to the price; the typed price replaces the proposed one.
    press(Qt::Key_Right);
    EXPECT_EQ(page->table()->currentIndex().column(), ProductRowsModel::column(QStringLiteral("price")));
    typeKeys(QStringLiteral("7"));
    press(Qt::Key_Return);
    QApplication::processEvents();
    addByKeyboard(editor, QStringLiteral("Product 3"), Qt::Key_Enter, QStringLiteral("2"));
    confirmByKeyboard(editor);
    EXPECT_DOUBLE_EQ(onStock(annexStock, products.at(1)), 4);
    EXPECT_DOUBLE_EQ(onStock(annexStock, products.at(2)), 2);
    // A purchase is priced at the base cost (18 for the third product) unless a price is typed.
    EXPECT_DOUBLE_EQ(editor->productDocument()->docSum(), 4 * 7 + 2 * 18);
}

TEST_F(ProductKeyboard, ASaleIsEnteredWithTheKeyboardAlone)
{
    ProductDocumentViewController *editor = openByKeyboard(DocType::SellProduct);
    EXPECT_EQ(editor->view()->stockFrom()->selectedTag(), mainStock);
    pickCustomerByKeyboard(editor);
    addByKeyboard(editor, QStringLiteral("Product 1"), Qt::Key_Insert, QStringLiteral("3"));
    confirmByKeyboard(editor);
    EXPECT_DOUBLE_EQ(onStock(mainStock, products.at(0)), 97);
    EXPECT_EQ(editor->productDocument()->contragentID(), customer);
}

TEST_F(ProductKeyboard, AMoveIsEnteredWithTheKeyboardAlone)
{
    ProductDocumentViewController *editor = openByKeyboard(DocType::MoveProduct);
    ProductDocumentView *page = editor->view();
    ASSERT_TRUE(tabTo(page->stockTo()));
    // Arrows move through the pop-up's entries as letters do.
    for (int pressed = 0; pressed < 5 && page->stockTo()->selectedTag() != annexStock; ++pressed)
        press(Qt::Key_Down);
    ASSERT_EQ(page->stockTo()->selectedTag(), annexStock);
    addByKeyboard(editor, QStringLiteral("Product 5"), Qt::Key_Return, QStringLiteral("10"));
    confirmByKeyboard(editor);
    EXPECT_DOUBLE_EQ(onStock(mainStock, products.at(4)), 90);
    EXPECT_DOUBLE_EQ(onStock(annexStock, products.at(4)), 10);
}

// Whatever the kind, and from a cell being typed into too, one Tab leaves the rows table for the
// product list, where the next product is picked; Backtab comes back.
TEST_F(ProductKeyboard, OneTabLeavesTheRowsTableForTheProductList)
{
    for (const DocType kind : {DocType::BuyProduct, DocType::SellProduct, DocType::MoveProduct,
                               DocType::AddProduct, DocType::Return}) {
        ProductDocumentViewController *editor = openByKeyboard(kind);
        CatalogOutline *list = editor->productListView()->outlineView();
        QTableView *table = editor->view()->table();
        ASSERT_TRUE(tabTo(list)) << kind.rawValue();
        moveTo(list, QStringLiteral("Product 2"));
        press(Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), table) << kind.rawValue();
        press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), list) << kind.rawValue();
        press(Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), table) << kind.rawValue();
        // Typing a quantity, then Tab: the quantity is taken and the list has the keys.
        typeKeys(QStringLiteral("6"));
        press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), list) << kind.rawValue();
        EXPECT_DOUBLE_EQ(cell(editor, 0, QStringLiteral("amount")).toDouble(), 6) << kind.rawValue();
    }
}

// A second key on the same product adds one to its row, as a second drop does; on a group it
// adds nothing and the focus stays in the list.
TEST_F(ProductKeyboard, ReturnOnTheListAddsOnlyWhatADropWouldAdd)
{
    ProductDocumentViewController *editor = openByKeyboard(DocType::SellProduct);
    CatalogOutline *list = editor->productListView()->outlineView();
    ASSERT_TRUE(tabTo(list));
    moveTo(list, QStringLiteral("Product 4"));
    press(Qt::Key_Return);
    ASSERT_TRUE(tabTo(list));
    press(Qt::Key_Insert);
    ASSERT_EQ(editor->productDocument()->rows().size(), 1);
    EXPECT_DOUBLE_EQ(cell(editor, 0, QStringLiteral("amount")).toDouble(), 2);
    ASSERT_TRUE(tabTo(list));
    moveTo(list, QStringLiteral("Group"));
    press(Qt::Key_Return);
    EXPECT_EQ(editor->productDocument()->rows().size(), 1);
    EXPECT_EQ(QApplication::focusWidget(), list);
}

// A quantity or price refused from the keys says why where the keys' user looks: beside the
// totals, naming its row and column, for as long as the cell holds it (a tip shows only under the
// mouse); the number the row takes next ends it.
TEST_F(ProductKeyboard, ARefusedCellSaysWhyBesideTheTotals)
{
    ProductDocumentViewController *editor = openByKeyboard(DocType::BuyProduct);
    ProductDocumentView *page = editor->view();
    pickCustomerByKeyboard(editor);
    addByKeyboard(editor, QStringLiteral("Product 2"), Qt::Key_Return, QStringLiteral("4"));
    EXPECT_FALSE(page->rowsRefusal()->isVisible());
    press(Qt::Key_Right);
    typeKeys(QStringLiteral("7x"));
    press(Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(page->rowsRefusal()->isVisible());
    const QString price = page->rowsModel()->columnTitle(QStringLiteral("price"));
    EXPECT_EQ(page->rowsRefusal()->text(),
              QStringLiteral("Row 1, column \"%1\": %2")
                  .arg(price, NumberField::notANumberText(QStringLiteral("7x"))));
    EXPECT_FALSE(page->confirmButton()->isEnabled());
    typeKeys(QStringLiteral("7"));
    press(Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(page->rowsRefusal()->isVisible());
    EXPECT_TRUE(page->confirmButton()->isEnabled());
}

// The date is one Tab stop, as a report's period fields are; Left and Right go from section to
// section.
TEST_F(ProductKeyboard, TheDateIsOneTabStop)
{
    for (const DocType kind : {DocType::BuyProduct, DocType::SellProduct, DocType::MoveProduct,
                               DocType::AddProduct, DocType::DeleteProduct, DocType::Return}) {
        SCOPED_TRACE(kind.rawValue());
        EditorTestSupport::expectDateIsOneTabStop(openByKeyboard(kind)->view()->date());
    }
}

// A date and time typed as the locale writes them, separators and all, is the document's date.
TEST_F(ProductKeyboard, TakesTheDateTypedAsTheLocaleWritesIt)
{
    for (const TypedDateTime &typed : typedDocumentDates()) {
        const WithLocale inLocale(typed.locale);
        ProductDocumentViewController *editor = openByKeyboard(DocType::SellProduct);
        EditorTestSupport::expectDateTakenAsTyped(editor->view()->date(), typed);
        EXPECT_EQ(editor->productDocument()->innerDate(), editor->view()->date()->dateTime())
            << typed.typed.toStdString();
    }
}
