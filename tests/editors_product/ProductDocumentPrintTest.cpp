#include "ProductDocumentPrint.h"
#include "ProductDocumentView.h"
#include "ProductDocumentViewController.h"
#include "ProductEditorFixture.h"
#include "ProductRowsModel.h"

#include <Contragent.h>
#include <DateField.h>
#include <Formatting.h>
#include <NumberField.h>
#include <PaperLook.h>
#include <Params.h>
#include <ProductDocument.h>
#include <ScriptedPrintRunner.h>
#include <TestEnvironment.h>
#include <TestFiles.h>

#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>

namespace {

// The invoice's PDF: beside the pictures when TARVIK_SCREENSHOTS names a folder, for a person
// to read.
QString invoicePdf(const QString &name)
{
    const QString folder = qEnvironmentVariable("TARVIK_SCREENSHOTS");
    return (folder.isEmpty() ? TestEnvironment::freshFolder() : folder) + QLatin1Char('/') + name;
}

// The shell's Print: the tab control sends it to the active page. Answers what the print
// base wrote to the standard output.
std::string printActivePage(EditorTabs &tabs)
{
    testing::internal::CaptureStdout();
    tabs.tabView.printActiveView();
    return testing::internal::GetCapturedStdout();
}

class ProductDocumentPrintTest : public ProductEditorFixture
{
protected:
    void SetUp() override
    {
        ProductEditorFixture::SetUp();
        std::unique_ptr<Params> params = connector.get<Params>(1);
        ASSERT_TRUE(params);
        params->setCompanyName(QStringLiteral("Tarvik Trading Ltd"));
        params->setCompanyAddress(QStringLiteral("12 Harbour Road"));
        params->setCompanyCity(QStringLiteral("Portside 4021"));
        params->setCompanyPhone(QStringLiteral("+1 555 0100"));
        params->setCompanyMail(QStringLiteral("sales@tarvik.test"));
        params->setCompanyDomain(QStringLiteral("tarvik.test"));
        params->setUseVATNo(true);
        params->setVatNumber(QStringLiteral("TV 123 456"));
        params->setPrintCompanyLogo(true);
        params->setPrintBankDetails(true);
        params->setBankAccountName(QStringLiteral("Tarvik Trading Ltd"));
        params->setBankAccountNumber(QStringLiteral("0012 3456"));
        params->setBankName(QStringLiteral("First Harbour Bank"));
        params->setBankIBAN(QStringLiteral("XX12 0012 3456"));
        params->setBankSWIFT(QStringLiteral("FHBKXX22"));
        ASSERT_EQ(connector.update(*params), 1);
        std::unique_ptr<Contragent> billed = connector.get<Contragent>(customer);
        ASSERT_TRUE(billed);
        billed->setAddress(QStringLiteral("7 Market Street"));
        billed->setCity(QStringLiteral("Hilltown"));
        billed->setPhone(QStringLiteral("+1 555 0199"));
        billed->setVatNumber(QStringLiteral("CU 987"));
        ASSERT_EQ(connector.update(*billed), 1);
        setParams(true, false);
    }

    // A sale of the five products to the customer, with a shipment of 10 and 30 days to pay.
    ProductDocumentViewController *enterSale()
    {
        ProductDocumentViewController *sale = openNew(DocType::SellProduct);
        pickContragent(sale, QStringLiteral("Customer"));
        enterFiveRows(sale, products);
        EditorTestSupport::type(sale->view()->shipment(), QStringLiteral("10"));
        sale->view()->deferment()->setValue(30);
        return sale;
    }

    // How far the printed paper differs from the editor's page, as PaperLook measures it.
    static double pageDifference(ProductDocumentViewController *editor, const QString &pdf)
    {
        const QImage paper = QImage::fromData(TestFiles::pdfPagePng(pdf, 72), "PNG");
        if (paper.isNull())
            return 1;
        const QImage page = editor->view()->grab().toImage();
        return PaperLook::differingShare(paper.copy(PaperLook::printedArea(page.size())), page);
    }

    static QStringList identifiers(const QList<InvoiceColumn> &columns)
    {
        QStringList result;
        for (const InvoiceColumn &column : columns)
            result.append(column.identifier);
        return result;
    }
};

} // namespace

TEST_F(ProductDocumentPrintTest, PurchasePrintsItsPageSalePrintsItsInvoiceAsShown)
{
    const QString pagePdf = invoicePdf(QStringLiteral("purchase-page.pdf"));
    QFile::remove(pagePdf);
    // On screen, as the main window shows its pages.
    tabs->tabView.show();
    {
        ScriptedPrintRunner runner(pagePdf);
        ProductDocumentViewController *purchase = openNew(DocType::BuyProduct);
        enterFiveRows(purchase, products);
        pickContragent(purchase, QStringLiteral("Customer"));
        purchase->view()->confirmButton()->click();
        ASSERT_TRUE(alerts.shown().isEmpty());
        EXPECT_EQ(printActivePage(*tabs), "true\n");
        EXPECT_EQ(runner.runs(), 1);
        EXPECT_EQ(TestFiles::pdfPages(pagePdf), 1);
        EXPECT_LT(pageDifference(purchase, pagePdf), 0.01);
    }

    const QString pdf = invoicePdf(QStringLiteral("sale-invoice.pdf"));
    QFile::remove(pdf);
    ScriptedPrintRunner runner(pdf);

    // A draft prints what its form shows, kept in memory only.
    ProductDocumentViewController *sale = enterSale();
    ProductDocumentView *page = sale->view();
    ProductDocument *doc = sale->productDocument();
    EXPECT_EQ(printActivePage(*tabs), "true\n");
    EXPECT_EQ(runner.runs(), 1);
    EXPECT_EQ(TestFiles::pdfPages(pdf), 1);
    EXPECT_EQ(doc->id(), 0);
    EXPECT_EQ(Formatting::amountText(doc->innerDocSum()), page->balanceDue()->text());
    EXPECT_EQ(Formatting::amountText(doc->innerVATSum()), page->vatAmount()->text());
    EXPECT_TRUE(doc->withVAT());
    EXPECT_DOUBLE_EQ(doc->shipment(), 10);
    // 30 calendar days, across the change to summer time: still noon.
    EXPECT_EQ(doc->innerPayToDate(), EditorTestSupport::at(2026, 4, 9));

    // A confirmed sale prints as stored: nothing is taken from the form.
    page->confirmButton()->click();
    ASSERT_TRUE(alerts.shown().isEmpty()) << alerts.shown().first().request.informativeText.toStdString();
    const QDateTime due = doc->innerPayToDate();
    page->deferment()->setValue(5);
    EXPECT_EQ(printActivePage(*tabs), "true\n");
    EXPECT_EQ(runner.runs(), 2);
    EXPECT_EQ(doc->innerPayToDate(), due);
    EXPECT_EQ(TestFiles::pdfPages(pdf), 1);
    snapshot(sale, QStringLiteral("sale-printed"));
}

TEST_F(ProductDocumentPrintTest, StoredDraftPrintsTheDueDateThatSaveStores)
{
    ScriptedPrintRunner runner(invoicePdf(QStringLiteral("stored-draft-invoice.pdf")));
    ProductDocumentViewController *draft = enterSale();
    draft->view()->date()->setDateTime(EditorTestSupport::at(2026, 10, 20));
    draft->view()->saveButton()->click();
    ASSERT_NE(draft->productDocument()->id(), 0);

    // Read back from storage, its date no longer carries the clock's zone.
    ProductDocumentViewController *stored = openStored(draft->productDocument()->id());
    stored->view()->deferment()->setValue(10);
    EXPECT_EQ(printActivePage(*tabs), "true\n");
    // Ten calendar days across the end of summer time: still noon, as Save then stores it.
    const QDateTime due = EditorTestSupport::at(2026, 10, 30);
    EXPECT_EQ(stored->productDocument()->innerPayToDate(), due);
    stored->view()->saveButton()->click();
    EXPECT_EQ(stored->productDocument()->innerPayToDate(), due);
}

TEST_F(ProductDocumentPrintTest, InvoiceColumnsAreTheTablesVisibleOnesInShownOrder)
{
    ProductDocumentViewController *sale = openNew(DocType::SellProduct);
    QTableView *table = sale->view()->table();
    const QStringList taxed{"number", "name",       "measurement", "amount",   "packs",
                            "price",  "vatPercent", "vat",         "totalNet", "total"};
    const QList<InvoiceColumn> columns = ProductDocumentPrint::visibleColumns(*table);
    EXPECT_EQ(identifiers(columns), taxed);
    for (const InvoiceColumn &column : columns) {
        const int section = taxed.indexOf(column.identifier);
        EXPECT_EQ(column.title,
                  table->model()
                      ->headerData(table->horizontalHeader()->logicalIndex(section), Qt::Horizontal)
                      .toString());
    }

    sale->view()->vatCheck()->click();
    EXPECT_EQ(identifiers(ProductDocumentPrint::visibleColumns(*table)),
              (QStringList{"number", "name", "measurement", "amount", "packs", "price", "total"}));

    // Moved and hidden by the user: printed where and as the table shows them.
    QHeaderView *header = table->horizontalHeader();
    header->moveSection(header->visualIndex(ProductRowsModel::column("total")), 0);
    table->setColumnHidden(ProductRowsModel::column("packs"), true);
    EXPECT_EQ(identifiers(ProductDocumentPrint::visibleColumns(*table)),
              (QStringList{"total", "number", "name", "measurement", "amount", "price"}));
}

// Every kind prints: the two sale kinds their invoice, the others their page as shown.
TEST_F(ProductDocumentPrintTest, SalesPrintTheirInvoiceOtherKindsTheirPage)
{
    const QString pdf = invoicePdf(QStringLiteral("kind-printout.pdf"));
    ScriptedPrintRunner runner(pdf);
    tabs->tabView.show();
    const std::pair<DocType::Kind, bool> kinds[] = {
        {DocType::BuyProduct, false},  {DocType::SellProduct, true}, {DocType::SellIntangibles, true},
        {DocType::MoveProduct, false}, {DocType::AddProduct, false}, {DocType::DeleteProduct, false},
        {DocType::Return, false},
    };
    int runs = 0;
    for (const auto &[kind, invoice] : kinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        QFile::remove(pdf);
        ProductDocumentViewController *editor = openNew(kind);
        EXPECT_EQ(printActivePage(*tabs), "true\n");
        EXPECT_EQ(runner.runs(), ++runs);
        EXPECT_EQ(TestFiles::pdfPages(pdf), 1);
        if (invoice)
            EXPECT_GT(pageDifference(editor, pdf), 0.2);
        else
            EXPECT_LT(pageDifference(editor, pdf), 0.01);
    }
}

TEST_F(ProductDocumentPrintTest, SaleWithoutCounterpartyOrRowsStillPrints)
{
    ScriptedPrintRunner runner(invoicePdf(QStringLiteral("empty-sale-invoice.pdf")));
    openNew(DocType::SellProduct);
    EXPECT_EQ(printActivePage(*tabs), "true\n");
    EXPECT_EQ(runner.runs(), 1);
}

TEST(ProductDocumentPrint, DraftTakesOnlyTheFormValuesThatApply)
{
    struct Case
    {
        double shipment;
        bool vat;
        bool gst;
        double expectedShipment;
        double expectedVat;
        double expectedGst;
    };
    // The document had shipment 5, VAT 1 and GST 2; the form's tax amount is 7.77.
    const Case cases[] = {
        {0, false, false, 5, 1, 2},   {-3, false, false, 5, 1, 2},    {4, true, false, 4, 7.77, 2},
        {4, false, true, 4, 1, 7.77}, {4, true, true, 4, 7.77, 7.77},
    };
    for (const Case &c : cases) {
        ProductDocument document;
        document.setShipment(5);
        document.setVatSum(1);
        document.setGstSum(2);
        const QDateTime date = EditorTestSupport::at(2026, 10, 20);
        ProductDocumentPrint::takeFormValues(document, {date, Decimal::fromDouble(123.45), c.shipment, c.vat,
                                                        c.gst, Decimal::fromDouble(7.77), 10});
        const std::string trace = "shipment " + std::to_string(c.shipment) + " vat " + std::to_string(c.vat) +
                                  " gst " + std::to_string(c.gst);
        EXPECT_EQ(document.innerDate(), date) << trace;
        EXPECT_DOUBLE_EQ(document.docSum(), 123.45) << trace;
        EXPECT_DOUBLE_EQ(document.shipment(), c.expectedShipment) << trace;
        EXPECT_DOUBLE_EQ(document.vatSum(), c.expectedVat) << trace;
        EXPECT_DOUBLE_EQ(document.gstSum(), c.expectedGst) << trace;
        // Ten calendar days across the end of summer time: still noon.
        EXPECT_EQ(document.innerPayToDate(), EditorTestSupport::at(2026, 10, 30)) << trace;
    }
}
