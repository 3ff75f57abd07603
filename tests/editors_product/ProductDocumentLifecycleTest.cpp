#include "ProductEditorFixture.h"

#include "ProductDocumentView.h"
#include "ProductDocumentViewController.h"
#include "ProductRowsModel.h"

#include <CatalogOutline.h>
#include <Constants.h>
#include <Formatting.h>
#include <NotificationRecorder.h>
#include <NumberField.h>
#include <ProductDocument.h>
#include <ProductView.h>
#include <ProductViewController.h>
#include <RecordColors.h>
#include <RecordTreeItemModel.h>
#include <TabViewHeader.h>
#include <TabViewHeaderTab.h>
#include <TaggedPopUpButton.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>

using EditorTestSupport::type;

namespace {

QList<qint64> rowIds(const ProductDocument &document)
{
    QList<qint64> ids;
    for (const ProductDocumentRow *row : document.rows())
        ids.append(row->id());
    return ids;
}

void selectRow(ProductDocumentViewController *editor, int row)
{
    editor->view()->table()->selectRow(row);
}

// The stock the product list beside the form shows for the product.
QString listedAmount(ProductDocumentViewController *editor, qint64 productID)
{
    const RecordCells &cells = editor->productListView()->model()->cells();
    const Product *product = editor->productForIdentifier(QStringLiteral("Product_%1").arg(productID));
    return product ? cells.data(*product, cells.indexOf(QStringLiteral("amount")), Qt::DisplayRole).toString()
                   : QString();
}

} // namespace

TEST_F(ProductEditorFixture, StoredDraftReopensWithItsOwnTaxModeAndTogglingReachesThePosting)
{
    setParams(false, true);
    ProductDocumentViewController *first = openNew(DocType::SellProduct);
    pickContragent(first, QStringLiteral("Customer"));
    ASSERT_TRUE(dropProduct(first, products[0]));
    ASSERT_TRUE(dropProduct(first, products[1]));
    type(first->view()->discount(), QStringLiteral("10"));
    first->view()->deferment()->setValue(14);
    first->view()->saveButton()->click();
    const qint64 id = first->productDocument()->id();
    ASSERT_NE(id, 0);
    first->view()->closeButton()->click();

    // The project now uses VAT only; the stored sale keeps its GST.
    setParams(true, false);
    ProductDocumentViewController *editor = openStored(id);
    ASSERT_TRUE(editor);
    ProductDocumentView *page = editor->view();
    EXPECT_TRUE(page->gstCheck()->isChecked());
    EXPECT_FALSE(page->vatCheck()->isChecked());
    EXPECT_TRUE(page->gstCheck()->isEnabled());
    EXPECT_EQ(page->stockFrom()->selectedTag(), mainStock);
    EXPECT_EQ(page->deferment()->value(), 14);
    EXPECT_DOUBLE_EQ(page->discount()->value(), 10); // as saved, not the customer's 12.5
    EXPECT_EQ(editor->view()->rowsModel()->rowCount(), 2);
    // 9.00 + 18.00 with 10 % GST on top.
    EXPECT_EQ(page->balanceDue()->text(), QStringLiteral("29.70"));
    EXPECT_TRUE(page->deleteButton()->isEnabled());

    page->gstCheck()->click();
    page->vatCheck()->click();
    EXPECT_FALSE(editor->productDocument()->withGST());
    EXPECT_TRUE(editor->productDocument()->withVAT());
    const QString shownTax = page->vatAmount()->text();
    page->confirmButton()->click();
    ASSERT_TRUE(alerts.shown().isEmpty()) << alerts.shown().first().request.informativeText.toStdString();
    std::unique_ptr<ProductDocument> stored = connector.get<ProductDocument>(id);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->withVAT());
    EXPECT_FALSE(stored->withGST());
    EXPECT_EQ(Formatting::amountText(stored->vatSum()), shownTax);
    EXPECT_DOUBLE_EQ(stored->docSum(), 27);
    EXPECT_DOUBLE_EQ(stored->contragentDiscount(), 10);

    // Opened again once confirmed: read-only, its discount shown, no product list beside it.
    page->closeButton()->click();
    ProductDocumentViewController *confirmed = openStored(id);
    EXPECT_TRUE(confirmed->view()->isReadOnly());
    EXPECT_EQ(EditorTestSupport::fieldsNotGreyed(confirmed->view()), QStringList());
    EXPECT_FALSE(confirmed->view()->catalogPane()->isVisibleTo(confirmed->view()));
    EXPECT_FALSE(confirmed->view()->vatCheck()->isEnabled());
    EXPECT_TRUE(confirmed->view()->vatCheck()->isChecked());
    EXPECT_FALSE(
        confirmed->view()->table()->model()->flags(confirmed->view()->table()->model()->index(0, 2)) &
        Qt::ItemIsSelectable);
}

// Berlin moves its clocks on 29 March 2026: ten days from the 20th end at noon of the 30th,
// an hour short of ten times 86,400 s, and the reopened draft shows ten days again.
TEST_F(ProductEditorFixture, TheDefermentCountsCalendarDaysAcrossAClockChange)
{
    ProductDocumentViewController *draft = openNew(DocType::BuyProduct);
    ASSERT_TRUE(dropProduct(draft, products[0]));
    draft->view()->date()->setDateTime(EditorTestSupport::at(2026, 3, 20));
    draft->view()->deferment()->setValue(10);
    draft->view()->saveButton()->click();
    const qint64 id = draft->productDocument()->id();
    ASSERT_NE(id, 0);
    EXPECT_EQ(connector.get<ProductDocument>(id)->payToDate(),
              EditorTestSupport::at(2026, 3, 30).toSecsSinceEpoch());
    draft->view()->closeButton()->click();

    ProductDocumentViewController *reopened = openStored(id);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->view()->deferment()->value(), 10);
}

// An editor closed before its lists were ever laid out (the tab control never shown), then the
// event loop turned or the window shown before its page is deleted: the rows table and the
// product list lay themselves out then, over the document and the catalog the editor holds,
// which live as long as the page does and go with it.
TEST_F(ProductEditorFixture, AClosedEditorsListsReadNothingFreedBeforeThePageGoes)
{
    const struct
    {
        const char *road;
        bool byTab;
        bool shown;
    } roads[] = {
        {"Close button, loop turned", false, false},
        {"Close button, window shown", false, true},
        {"tab's close button, loop turned", true, false},
    };
    for (const auto &road : roads) {
        SCOPED_TRACE(road.road);
        ProductDocumentViewController *editor = openNew(DocType::BuyProduct);
        ASSERT_TRUE(dropProduct(editor, products[0]));
        const QPointer<ProductDocumentView> page = editor->view();
        const QPointer<ProductDocumentViewController> controller = editor;
        if (road.byTab)
            tabs->tabView.header()->tabs().at(0)->closeButton()->click();
        else
            page->closeButton()->click();
        EXPECT_TRUE(tabs->controllers.empty());
        QCoreApplication::processEvents();
        if (road.shown)
            tabs->tabView.show();
        QCoreApplication::processEvents();

        ASSERT_TRUE(page);
        EXPECT_TRUE(controller);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(page);
        EXPECT_FALSE(controller);
        tabs->tabView.hide();
    }
}

TEST_F(ProductEditorFixture, DeletingADraftTakesStoredRowsAndDropsUnsavedOnes)
{
    ProductDocumentViewController *editor = openNew(DocType::BuyProduct);
    ProductDocumentView *page = editor->view();
    page->deleteButton()->setEnabled(true);
    page->deleteButton()->click(); // never saved: nothing happens
    ASSERT_EQ(tabs->controllers.size(), 1u);

    ASSERT_TRUE(dropProduct(editor, products[0]));
    ASSERT_TRUE(dropProduct(editor, products[1]));
    page->saveButton()->click();
    const qint64 id = editor->productDocument()->id();
    ASSERT_NE(id, 0);
    ASSERT_TRUE(dropProduct(editor, products[2])); // not saved
    NotificationRecorder recorder({ProductDocChangedNotification});
    page->deleteButton()->click();
    EXPECT_TRUE(tabs->controllers.empty());
    EXPECT_EQ(recorder.posted, QStringList{ProductDocChangedNotification});
    EXPECT_FALSE(connector.get<ProductDocument>(id));
    EXPECT_EQ(storedRows(), 0);
}

TEST_F(ProductEditorFixture, RemovingARowDeletesAStoredRowAtOnce)
{
    ProductDocumentViewController *editor = openNew(DocType::BuyProduct);
    ASSERT_TRUE(dropProduct(editor, products[0]));
    ASSERT_TRUE(dropProduct(editor, products[1]));
    editor->view()->saveButton()->click();
    ASSERT_TRUE(dropProduct(editor, products[2]));
    ProductDocumentView *page = editor->view();
    EXPECT_FALSE(page->deleteRowButton()->isEnabled());

    selectRow(editor, 2); // never stored
    EXPECT_TRUE(page->deleteRowButton()->isEnabled());
    page->deleteRowButton()->click();
    EXPECT_EQ(storedRows(), 2);
    selectRow(editor, 0);
    page->deleteRowButton()->click();
    EXPECT_EQ(storedRows(), 1);
    ASSERT_EQ(page->rowsModel()->rowCount(), 1);
    EXPECT_EQ(page->balanceDue()->text(), QStringLiteral("12.00"));

    // A refused delete keeps the row.
    connector.refuse = [](const QObject &record) {
        return qobject_cast<const ProductDocumentRow *>(&record);
    };
    selectRow(editor, 0);
    page->deleteRowButton()->click();
    EXPECT_EQ(page->rowsModel()->rowCount(), 1);
    EXPECT_EQ(storedRows(), 1);
    ASSERT_EQ(alerts.shown().size(), 1);
    EXPECT_EQ(alerts.shown().at(0).request.messageText, "The row was not deleted.");
}

TEST_F(ProductEditorFixture, RolledBackSaveAndDeleteLeaveIdsAsStorageHasThem)
{
    ProductDocumentViewController *editor = openNew(DocType::BuyProduct);
    ProductDocumentView *page = editor->view();
    for (int n = 0; n < 3; ++n)
        ASSERT_TRUE(dropProduct(editor, products[n]));
    ProductDocument *doc = editor->productDocument();
    // A COMMIT that fails takes back every id the save handed out.
    connector.failCommit = true;
    page->saveButton()->click();
    connector.failCommit = false;
    EXPECT_EQ(doc->id(), 0);
    EXPECT_EQ(rowIds(*doc), (QList<qint64>{0, 0, 0}));
    EXPECT_EQ(storedRows(), 0);
    const qint64 refusedProduct = products[2];
    connector.refuse = [refusedProduct](const QObject &record) {
        const auto *row = qobject_cast<const ProductDocumentRow *>(&record);
        return row && row->productID() == refusedProduct;
    };
    page->saveButton()->click();
    EXPECT_EQ(doc->id(), 0);
    EXPECT_EQ(rowIds(*doc), (QList<qint64>{0, 0, 0}));
    EXPECT_TRUE(page->saveButton()->isEnabled());
    EXPECT_EQ(storedRows(), 0);

    connector.refuse = nullptr;
    page->saveButton()->click();
    ASSERT_NE(doc->id(), 0);
    EXPECT_EQ(storedRows(), 3);
    const QList<qint64> stored = rowIds(*doc);

    // The document refuses to go: its rows stay stored and keep their ids.
    connector.refuse = [](const QObject &record) { return qobject_cast<const ProductDocument *>(&record); };
    page->deleteButton()->click();
    ASSERT_EQ(tabs->controllers.size(), 1u);
    EXPECT_EQ(rowIds(*doc), stored);
    EXPECT_EQ(storedRows(), 3);
    // Each write that was not stored said so.
    QStringList said;
    for (const ScriptedAlertPresenter::Shown &shown : alerts.shown())
        said.append(shown.request.messageText);
    EXPECT_EQ(said, (QStringList{"The document was not saved.", "The document was not saved.",
                                 "The document was not deleted."}));
    connector.refuse = nullptr;
    page->deleteButton()->click();
    EXPECT_TRUE(tabs->controllers.empty());
    EXPECT_EQ(storedRows(), 0);
}

TEST_F(ProductEditorFixture, PostingRefreshesTheProductListStock)
{
    ProductDocumentViewController *editor = openNew(DocType::SellProduct);
    pickContragent(editor, QStringLiteral("Customer"));
    ASSERT_TRUE(dropProduct(editor, products[0]));
    edit(editor, 0, QStringLiteral("amount"), QStringLiteral("7"));
    editor->view()->confirmButton()->click();
    ASSERT_TRUE(alerts.shown().isEmpty()) << alerts.shown().first().request.informativeText.toStdString();
    EXPECT_EQ(listedAmount(editor, products[0]), QStringLiteral("93.0"));
    const RecordCells &cells = editor->productListView()->model()->cells();
    EXPECT_TRUE(
        editor->productListView()->outlineView()->isColumnHidden(cells.indexOf(QStringLiteral("hidden"))));
}

TEST_F(ProductEditorFixture, PostingRetitlesItsTabAndOtherOpenDraftsShowTheNewStock)
{
    ProductDocumentViewController *draft = openNew(DocType::DeleteProduct);
    ASSERT_EQ(listedAmount(draft, products[0]), QStringLiteral("100.0"));
    ProductDocumentViewController *sale = openNew(DocType::SellProduct);
    pickContragent(sale, QStringLiteral("Customer"));
    ASSERT_TRUE(dropProduct(sale, products[0]));
    edit(sale, 0, QStringLiteral("amount"), QStringLiteral("4"));
    sale->view()->confirmButton()->click();
    ASSERT_TRUE(alerts.shown().isEmpty()) << alerts.shown().first().request.informativeText.toStdString();

    // The tab follows the page's title, in the confirmed colour, its tip included.
    ProductDocumentView *page = sale->view();
    const TabViewHeaderTab *tab = tabs->tabView.header()->tabs().at(int(page->index()));
    EXPECT_TRUE(tab->title().endsWith(QStringLiteral("(read)")));
    EXPECT_EQ(tab->title(), page->documentTitle()->text());
    EXPECT_EQ(tab->toolTip(), tab->title());
    EXPECT_EQ(tab->titleColor(), RecordColors::calmBlue());
    // The customer now owes: the balance turns red.
    ASSERT_LT(contragentBalance(customer), 0);
    EXPECT_EQ(page->contragentBalance()->palette().color(QPalette::WindowText), RecordColors::alertRed());

    // A draft open beside it lists what the warehouse holds now.
    EXPECT_EQ(listedAmount(draft, products[0]), QStringLiteral("96.0"));
}

TEST_F(ProductEditorFixture, RefusedPostingAlertsOnceAndLeavesTheDraftAsItWas)
{
    ProductDocumentViewController *editor = openNew(DocType::SellProduct);
    ProductDocumentView *page = editor->view();
    pickContragent(editor, QStringLiteral("Customer"));
    ASSERT_TRUE(dropProduct(editor, products[0]));
    // More than the warehouse holds: the drop allows it, posting refuses it.
    edit(editor, 0, QStringLiteral("amount"), QStringLiteral("150"));
    ASSERT_TRUE(page->confirmButton()->isEnabled());
    for (int attempt = 1; attempt <= 2; ++attempt) {
        page->confirmButton()->click();
        ASSERT_EQ(alerts.shown().size(), attempt);
        const AlertRequest &alert = alerts.shown().last().request;
        EXPECT_EQ(alert.messageText, QStringLiteral("Ups! Something goes wrong!"));
        EXPECT_EQ(alert.buttons, QStringList{QStringLiteral("Close")});
        EXPECT_FALSE(alert.informativeText.isEmpty());
        if (attempt == 2) {
            // The second run does not repeat the first one's lines.
            EXPECT_EQ(alert.informativeText, alerts.shown().first().request.informativeText);
        }
    }
    ProductDocument *doc = editor->productDocument();
    EXPECT_FALSE(doc->confirmed());
    EXPECT_EQ(doc->id(), 0);
    EXPECT_FALSE(page->isReadOnly());
    EXPECT_TRUE(page->stockFrom()->isEnabled());
    EXPECT_DOUBLE_EQ(onStock(mainStock, products[0]), 100);
    EXPECT_DOUBLE_EQ(contragentBalance(customer), 0);
    EXPECT_TRUE(page->documentTitle()->text().endsWith(QStringLiteral("(write)")));

    // Clearing the shipment field stores 0.
    type(page->shipment(), QStringLiteral("12"));
    EXPECT_DOUBLE_EQ(doc->shipment(), 12);
    type(page->shipment(), QString());
    EXPECT_EQ(page->shipment()->value(), 0);
    EXPECT_DOUBLE_EQ(doc->shipment(), 0);
}
