#include "ProductDocumentView.h"
#include "ProductDocumentViewController.h"
#include "ProductEditorFixture.h"
#include "ProductRowsModel.h"

#include <CellTyping.h>
#include <Decimal.h>
#include <EditorTestSupport.h>
#include <NumberField.h>
#include <ProductDocument.h>
#include <SqlRow.h>
#include <TabViewHeader.h>

#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace {

void typeInRow(ProductDocumentViewController *editor, int row, const QString &column, const QString &text)
{
    QTableView *table = editor->view()->table();
    typeInCell(*table, table->model()->index(row, ProductRowsModel::column(column)), text);
}

QString lastAlertText(const ScriptedAlertPresenter &alerts)
{
    return alerts.shown().isEmpty() ? QString() : alerts.shown().last().request.informativeText;
}

} // namespace

class ProductEditorValues : public ProductEditorFixture
{
protected:
    ProductDocumentViewController *openShown(DocType kind)
    {
        ProductDocumentViewController *editor = openNew(kind);
        tabs->tabView.resize(1200, 800);
        tabs->tabView.show();
        return editor;
    }
    // Nothing of the refused document reached the file.
    void expectNothingStored()
    {
        EXPECT_EQ(onStock(mainStock, products[0]), 100);
        EXPECT_EQ(contragentBalance(customer), 0);
        EXPECT_EQ(storedRows(), 0);
        EXPECT_TRUE(connector.freeSQL<ProductDocument>(std::nullopt).empty());
    }
};

// Typed into the rows table: no number, or no number the books can hold, leaves the row as it
// was; a product of two large numbers is refused by the posting step that would store it.
TEST_F(ProductEditorValues, HostileNumbersNeverReachTheBooks)
{
    ProductDocumentViewController *editor = openShown(DocType::BuyProduct);
    pickContragent(editor, QStringLiteral("Customer"));
    ASSERT_TRUE(dropProduct(editor, products[0]));
    for (const char *typed : {"1e400", "12abc", "1e200", "nan"}) {
        typeInRow(editor, 0, QStringLiteral("amount"), QString::fromLatin1(typed));
        typeInRow(editor, 0, QStringLiteral("price"), QString::fromLatin1(typed));
        EXPECT_EQ(cell(editor, 0, QStringLiteral("amount")).toDouble(), 1) << typed;
        EXPECT_EQ(cell(editor, 0, QStringLiteral("price")).toDouble(), 6) << typed;
    }
    snapshot(editor, QStringLiteral("purchase-cell-refused"));
    typeInRow(editor, 0, QStringLiteral("amount"), QStringLiteral("9000000000000"));
    typeInRow(editor, 0, QStringLiteral("price"), QStringLiteral("9000000000000"));
    ASSERT_EQ(cell(editor, 0, QStringLiteral("amount")).toDouble(), 9e12);
    ASSERT_EQ(cell(editor, 0, QStringLiteral("price")).toDouble(), 9e12);
    editor->view()->saveButton()->click();
    editor->view()->confirmButton()->click();
    EXPECT_EQ(lastAlertText(alerts), "Failed to change contragent's balance.\nCan't confirm document.\n")
        << lastAlertText(alerts).toStdString();
    EXPECT_FALSE(editor->productDocument()->confirmed());
    expectNothingStored();
}

// A refused quantity or price leaves the older value in its row: until the cell holds a number
// the row took, the purchase can be neither confirmed nor saved, from the close question neither.
TEST_F(ProductEditorValues, ARefusedNumberInTheRowsHoldsConfirmAndSave)
{
    for (const char *column : {"amount", "price"}) {
        SCOPED_TRACE(column);
        const QString identifier = QString::fromLatin1(column);
        const size_t documents = connector.freeSQL<ProductDocument>(std::nullopt).size();
        const double stocked = onStock(mainStock, products[0]);
        ProductDocumentViewController *editor = openShown(DocType::BuyProduct);
        ProductDocumentView *page = editor->view();
        pickContragent(editor, QStringLiteral("Customer"));
        ASSERT_TRUE(dropProduct(editor, products[0]));
        ASSERT_TRUE(page->confirmButton()->isEnabled());

        typeInRow(editor, 0, identifier, QStringLiteral("1e30"));
        EXPECT_FALSE(page->confirmButton()->isEnabled());
        EXPECT_FALSE(page->saveButton()->isEnabled());
        EditorTestSupport::type(page->shipment(), QStringLiteral("5"));
        EXPECT_FALSE(page->saveButton()->isEnabled()) << "another edit of the form lets no Save through";
        const qsizetype alertsBefore = alerts.shown().size();
        alerts.enqueueAnswer(AlertRequest::firstButton); // Save
        page->closeButton()->click();
        ASSERT_EQ(alerts.shown().size(), alertsBefore + 2);
        EXPECT_EQ(alerts.shown().last().request.messageText, "The document was not saved.");
        EXPECT_EQ(lastAlertText(alerts), NumberField::notANumberText(QStringLiteral("1e30")));
        EXPECT_EQ(connector.freeSQL<ProductDocument>(std::nullopt).size(), documents);
        EXPECT_EQ(tabs->tabView.header()->tabs().size(), 1) << "the editor stays open";

        typeInRow(editor, 0, identifier, QStringLiteral("3"));
        EXPECT_TRUE(page->saveButton()->isEnabled());
        ASSERT_TRUE(page->confirmButton()->isEnabled());
        page->confirmButton()->click();
        ASSERT_TRUE(editor->productDocument()->confirmed()) << lastAlertText(alerts).toStdString();
        EXPECT_EQ(onStock(mainStock, products[0]), stocked + (identifier == QLatin1String("amount") ? 3 : 1));
        page->closeButton()->click();
    }
}

// A project file missing one mapped column (a bit flip renamed it) still reads, but a purchase
// cannot be stored there: Confirm and Save say so in words, naming the file as damaged or
// unfamiliar and the column, and nothing reaches the file.
TEST_F(ProductEditorValues, AProjectMissingAMappedColumnRefusesInWords)
{
    QString path;
    ASSERT_TRUE(connector.selectRows(QStringLiteral("PRAGMA database_list"), {}, [&path](const SqlRow &row) {
        if (row.text(1) == QLatin1String("main"))
            path = row.text(2);
    }));
    ASSERT_TRUE(connector.execService(
        QStringLiteral("ALTER TABLE product_doc RENAME COLUMN contragent_discount TO contragent_discoun")));
    connector.close();
    ASSERT_TRUE(connector.checkDB(path));
    ProductDocumentViewController *editor = openShown(DocType::BuyProduct);
    pickContragent(editor, QStringLiteral("Customer"));
    ASSERT_TRUE(dropProduct(editor, products[0]));

    const struct
    {
        QPushButton *button;
        QString alert;
    } refusals[] = {{editor->view()->confirmButton(), QStringLiteral("Ups! Something goes wrong!")},
                    {editor->view()->saveButton(), QStringLiteral("The document was not saved.")}};
    for (const auto &refusal : refusals) {
        SCOPED_TRACE(refusal.alert.toStdString());
        const qsizetype before = alerts.shown().size();
        refusal.button->click();
        ASSERT_EQ(alerts.shown().size(), before + 1);
        EXPECT_EQ(alerts.shown().last().request.messageText, refusal.alert);
        const QString said = lastAlertText(alerts);
        EXPECT_TRUE(said.startsWith(QStringLiteral("The project file is damaged or unfamiliar: ")))
            << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("contragent_discount"))) << said.toStdString();
        EXPECT_FALSE(editor->productDocument()->confirmed());
        expectNothingStored();
    }
}

// Confirm refuses a quantity not above 0 or a price below 0 and names the row.
TEST_F(ProductEditorValues, ConfirmRefusesQuantitiesAndPricesThatAreNotGoods)
{
    const struct
    {
        DocType kind;
        const char *column;
        const char *typed;
        double value;
        const char *refusal;
    } cases[] = {
        {DocType::SellProduct, "amount", "-3", -3,
         "Row 1 (Product 1): the quantity must be greater than 0.\n"},
        {DocType::BuyProduct, "price", "-5", -5, "Row 1 (Product 1): the price must not be below 0.\n"},
    };
    for (const auto &c : cases) {
        ProductDocumentViewController *editor = openShown(c.kind);
        pickContragent(editor, QStringLiteral("Customer"));
        ASSERT_TRUE(dropProduct(editor, products[0]));
        typeInRow(editor, 0, QString::fromLatin1(c.column), QString::fromLatin1(c.typed));
        ASSERT_EQ(cell(editor, 0, QString::fromLatin1(c.column)).toDouble(), c.value);
        ASSERT_TRUE(editor->view()->confirmButton()->isEnabled()) << c.typed;
        editor->view()->confirmButton()->click();
        EXPECT_EQ(lastAlertText(alerts), QString::fromLatin1(c.refusal) + "Can't confirm document.\n");
        EXPECT_FALSE(editor->productDocument()->confirmed());
        expectNothingStored();
        alerts.enqueueAnswer(AlertRequest::secondButton); // Discard the draft
        editor->view()->closeButton()->click();
    }
}

// The amount due travels as a decimal from the rows to the books: the balance and the debt
// stored are the totals shown, to the cent, for sums a double adds badly (0.1 + 0.2) and for
// sums of fifteen digits.
TEST_F(ProductEditorValues, PostedAmountsAreTheTotalsToTheCent)
{
    const struct
    {
        const char *firstPrice;
        const char *firstAmount;
        const char *secondPrice;
        const char *due;
        const char *shown;
    } cases[] = {
        {"0.1", "1", "0.2", "0.3", "0.30"},
        {"3333333333.33", "2999", "0.01", "9996666666656.68", "9 996 666 666 656.68"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.due);
        ProductDocumentViewController *editor = openShown(DocType::BuyProduct);
        pickContragent(editor, QStringLiteral("Customer"));
        ASSERT_TRUE(dropProduct(editor, products[0]));
        ASSERT_TRUE(dropProduct(editor, products[1]));
        typeInRow(editor, 0, QStringLiteral("price"), QString::fromLatin1(c.firstPrice));
        typeInRow(editor, 0, QStringLiteral("amount"), QString::fromLatin1(c.firstAmount));
        typeInRow(editor, 1, QStringLiteral("price"), QString::fromLatin1(c.secondPrice));
        EXPECT_EQ(editor->view()->balanceDue()->text(), QString::fromLatin1(c.shown));
        const double balanceBefore = contragentBalance(customer);
        editor->view()->confirmButton()->click();
        ASSERT_TRUE(editor->productDocument()->confirmed()) << lastAlertText(alerts).toStdString();

        const Decimal due = Decimal::fromString(QString::fromLatin1(c.due));
        std::unique_ptr<ProductDocument> stored =
            connector.get<ProductDocument>(editor->productDocument()->id());
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->innerDocSum(), due);
        EXPECT_EQ(stored->innerLeftToPay(), due);
        EXPECT_EQ(Decimal::fromDouble(contragentBalance(customer)) - Decimal::fromDouble(balanceBefore), due);
        editor->view()->closeButton()->click();
    }
}
