#include "PrintInvoice.h"
#include "InvoiceCells.h"
#include "ProductRowsModel.h"

#include <Contragent.h>
#include <Letterhead.h>
#include <Measurement.h>
#include <Params.h>
#include <PrintRecording.h>
#include <Product.h>
#include <ProductDocument.h>
#include <ProductDocumentRow.h>
#include <TestEnvironment.h>
#include <TextMeasurer.h>
#include <WithLocale.h>

#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Half the font's size per character and the size + 2 per line, so a text in the wrong font
// lands in the wrong place.
class SizedMeasurer : public TextMeasurer
{
public:
    qreal width(const QString &text, const QFont &font) const override
    {
        return 0.5 * font.pixelSize() * text.size();
    }
    qreal lineHeight(const QFont &font) const override { return font.pixelSize() + 2.0; }
};

constexpr qreal W = 523;

ProductDocumentRow *makeRow(const QString &name, double amount, double price, double rate = 20,
                            double packAmount = 0)
{
    auto *product = new Product;
    product->setName(name);
    product->setPackAmount(packAmount);
    auto *unit = new Measurement;
    unit->setShorthand(QStringLiteral("pcs"));
    product->setMeasurement(unit);
    auto *row = new ProductDocumentRow;
    row->insertProduct(product);
    row->setVatRate(rate);
    row->setGstRate(rate);
    row->setPriceCost(price);
    row->setAmount(amount);
    return row;
}

const QList<InvoiceColumn> &tenColumns()
{
    static const QList<InvoiceColumn> columns{
        {"#", "number"},     {"Name", "name"},   {"Unit", "measurement"}, {"Qty", "amount"},
        {"Packs", "packs"},  {"Price", "price"}, {"VAT %", "vatPercent"}, {"VAT", "vat"},
        {"Net", "totalNet"}, {"Total", "total"}};
    return columns;
}

const QList<InvoiceColumn> &sevenColumns()
{
    static const QList<InvoiceColumn> columns{{"#", "number"},   {"Name", "name"},   {"Unit", "measurement"},
                                              {"Qty", "amount"}, {"Packs", "packs"}, {"Price", "price"},
                                              {"Total", "total"}};
    return columns;
}

QList<const PrintItem *> itemsWithText(const PrintRecording &recording, const QString &text)
{
    QList<const PrintItem *> found;
    for (const PrintItem &item : recording.items()) {
        if (item.kind == PrintItem::Kind::Text && item.text == text)
            found.append(&item);
    }
    return found;
}

QRectF boxOf(const PrintRecording &recording, const QString &text)
{
    const QList<const PrintItem *> found = itemsWithText(recording, text);
    EXPECT_FALSE(found.isEmpty()) << "no text " << text.toStdString();
    return found.isEmpty() ? QRectF() : found.first()->box;
}

QList<const PrintItem *> itemsOfKind(const PrintRecording &recording, PrintItem::Kind kind)
{
    QList<const PrintItem *> found;
    for (const PrintItem &item : recording.items()) {
        if (item.kind == kind)
            found.append(&item);
    }
    return found;
}

// A sale dated 10 March 2026, due 9 April, number 42, with the rows given.
class PrintInvoiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        document.setDocNumber(42);
        document.setInnerDate(QDateTime(QDate(2026, 3, 10), QTime(12, 0)));
        document.setInnerPayToDate(QDateTime(QDate(2026, 4, 9), QTime(12, 0)));
        customer.setName(QStringLiteral("Acme"));
        params = std::make_unique<Params>();
        params->setCompanyName(QStringLiteral("Tarvik Ltd"));
        params->setCompanyPhone(QStringLiteral("555-1"));
        params->setCompanyMail(QStringLiteral("a@b.c"));
        params->setPrintCompanyLogo(false);
    }

    // The invoice as the editor hands it over, prepared.
    std::unique_ptr<PrintInvoice> invoice(const QList<InvoiceColumn> &columns, Contragent *billed)
    {
        auto layout = std::make_unique<PrintInvoice>();
        layout->setTextMeasurer(std::make_shared<SizedMeasurer>());
        layout->setTitle(QStringLiteral("INVOICE"));
        layout->setDocument(&document);
        layout->setContragent(billed);
        auto copy = std::make_unique<Params>();
        for (const char *key : {"companyName", "companyAddress", "companyCity", "companyPhone", "companyMail",
                                "companyDomain", "vatNumber", "useVAT", "useVATNo", "printBankDetails",
                                "bankAccountName", "bankAccountNumber", "bankName", "bankAddress", "bankIBAN",
                                "bankSWIFT", "defaultCurrency", "printCompanyLogo", "pathToLogo"})
            copy->setProperty(key, params->property(key));
        layout->setLetterhead(Letterhead(std::move(copy), logo));
        layout->setColumns(columns);
        layout->setDocument();
        return layout;
    }

    ProductDocument document;
    Contragent customer;
    std::unique_ptr<Params> params;
    QImage logo;
    WithLocale english{QLocale(QLocale::English, QLocale::UnitedStates)};
};

} // namespace

TEST(InvoiceCells, CellsFollowTheIdentifierAndTheTaxMode)
{
    WithLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    std::unique_ptr<ProductDocumentRow> row(makeRow(QStringLiteral("Desk lamp"), 3, 10, 20, 2));
    std::unique_ptr<ProductDocumentRow> big(makeRow(QStringLiteral("Plant"), 1, 1500000));
    // A stored row whose product was not found when it was read: deleted since.
    ProductDocumentRow gone;
    gone.setProductID(12);
    struct Case
    {
        const char *identifier;
        bool vat;
        bool gst;
        const ProductDocumentRow *row;
        const char *text;
        Qt::AlignmentFlag alignment;
    };
    const Case cases[] = {
        {"number", true, false, row.get(), "3", Qt::AlignHCenter},
        {"name", true, false, row.get(), "Desk lamp", Qt::AlignLeft},
        {"name", true, false, &gone, "deleted product #12", Qt::AlignLeft},
        {"measurement", true, false, row.get(), "pcs", Qt::AlignHCenter},
        {"amount", true, false, row.get(), "3.00", Qt::AlignRight},
        {"packs", true, false, row.get(), "1.50", Qt::AlignRight},
        {"price", true, false, row.get(), "10.00", Qt::AlignRight},
        // VAT is contained in the sum of 30.00.
        {"vatPercent", true, false, row.get(), "20.0%", Qt::AlignRight},
        {"vat", true, false, row.get(), "5.00", Qt::AlignRight},
        {"totalNet", true, false, row.get(), "25.00", Qt::AlignRight},
        {"total", true, false, row.get(), "30.00", Qt::AlignRight},
        // GST comes on top of it.
        {"vatPercent", false, true, row.get(), "20.0%", Qt::AlignRight},
        {"vat", false, true, row.get(), "6.00", Qt::AlignRight},
        {"totalNet", false, true, row.get(), "30.00", Qt::AlignRight},
        {"total", false, true, row.get(), "36.00", Qt::AlignRight},
        // Both boxes: the rate and tax follow VAT, the net VAT, the total GST.
        {"vat", true, true, row.get(), "5.00", Qt::AlignRight},
        {"totalNet", true, true, row.get(), "25.00", Qt::AlignRight},
        {"total", true, true, row.get(), "36.00", Qt::AlignRight},
        // No tax mode.
        {"vatPercent", false, false, row.get(), "0.0%", Qt::AlignRight},
        {"vat", false, false, row.get(), "0.00", Qt::AlignRight},
        {"total", false, false, row.get(), "30.00", Qt::AlignRight},
        {"packs", false, false, big.get(), "0.00", Qt::AlignRight},
        {"price", false, false, big.get(), "1 500 000.00", Qt::AlignRight},
        // A column the invoice does not know gets an empty cell.
        {"includeShipment", false, false, row.get(), "", Qt::AlignLeft},
        {"discount", true, false, row.get(), "", Qt::AlignLeft},
    };
    for (const Case &c : cases) {
        const InvoiceCell cell =
            InvoiceCells::cell(QString::fromLatin1(c.identifier), *c.row, 3, c.vat, c.gst);
        EXPECT_EQ(cell.text, QString::fromUtf8(c.text))
            << c.identifier << " vat " << c.vat << " gst " << c.gst;
        EXPECT_EQ(cell.alignment, c.alignment) << c.identifier;
    }
}

// A rate stands beside amounts written with the locale's decimal sign and writes the same sign.
TEST(InvoiceCells, TheRateWritesTheDecimalSignOfTheAmountsBesideIt)
{
    std::unique_ptr<ProductDocumentRow> row(makeRow(QStringLiteral("Desk lamp"), 3, 10.5, 7.5));
    const struct
    {
        QLocale locale;
        const char *rate;
        const char *price;
    } cases[] = {{QLocale(QLocale::German, QLocale::Germany), "7,5%", "10,50"},
                 {QLocale(QLocale::Russian, QLocale::Russia), "7,5%", "10,50"},
                 {QLocale(QLocale::English, QLocale::UnitedStates), "7.5%", "10.50"}};
    for (const auto &c : cases) {
        WithLocale locale(c.locale);
        SCOPED_TRACE(c.locale.name().toStdString());
        EXPECT_EQ(InvoiceCells::cell(QStringLiteral("vatPercent"), *row, 1, true, false).text,
                  QString::fromUtf8(c.rate));
        EXPECT_EQ(InvoiceCells::cell(QStringLiteral("vatPercent"), *row, 1, false, false).text,
                  c.locale.decimalPoint() == QLatin1String(".") ? QStringLiteral("0.0%")
                                                                : QStringLiteral("0,0%"));
        EXPECT_EQ(InvoiceCells::cell(QStringLiteral("price"), *row, 1, true, false).text,
                  QString::fromUtf8(c.price));
    }
}

// Packs print as the editor's table shows them: an amount to the cent, rounded half to even.
TEST(InvoiceCells, PacksAreWhatTheScreenShows)
{
    WithLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    const struct
    {
        double amount;
        double packAmount;
        const char *text;
    } cases[] = {
        {3, 2, "1.50"},   {1, 3, "0.33"},
        {5, 0, "0.00"}, // no pack size
        {1, 8, "0.12"},   {2500000, 2, "1 250 000.00"},
        {-3, 2, "-1.50"},
    };
    ProductDocument document;
    for (const auto &c : cases)
        document.appendRow(makeRow(QStringLiteral("Lamp"), c.amount, 10, 20, c.packAmount));
    ProductRowsModel screen;
    screen.setDocument(&document);
    const int packs = ProductRowsModel::column(QStringLiteral("packs"));
    for (int i = 0; i < document.rows().size(); ++i) {
        const QString printed =
            InvoiceCells::cell(QStringLiteral("packs"), *document.rows().at(i), 1, false, false).text;
        EXPECT_EQ(printed, QString::fromUtf8(cases[i].text))
            << cases[i].amount << " / " << cases[i].packAmount;
        EXPECT_EQ(printed, screen.data(screen.index(i, packs)).toString()) << cases[i].amount;
    }
}

TEST_F(PrintInvoiceTest, TitleCompanyAndHeaderHangFromTheTop)
{
    params->setCompanyAddress(QStringLiteral("1 Quay"));
    params->setCompanyCity(QStringLiteral("Harbour"));
    params->setCompanyDomain(QStringLiteral("tarvik.test"));
    params->setUseVAT(true);
    customer.setAddress(QStringLiteral("2 Hill"));
    customer.setPhone(QStringLiteral("777"));
    customer.setVatNumber(QStringLiteral("XY9"));
    document.appendRow(makeRow(QStringLiteral("Lamp"), 1, 5));
    std::unique_ptr<PrintInvoice> layout = invoice(tenColumns(), &customer);
    EXPECT_EQ(layout->size(), QSizeF(W, 500));
    const PrintRecording recording = layout->record();

    // Title: 28-point font, 10 below the top, its right end 20 from the right edge.
    const QRectF title = boxOf(recording, "INVOICE");
    EXPECT_DOUBLE_EQ(title.top(), 10);
    EXPECT_DOUBLE_EQ(title.right(), W - 20);
    const qreal titleX = title.left();

    // Company block: the name 4 below the top, each further line 2 below the one above.
    EXPECT_DOUBLE_EQ(boxOf(recording, "Tarvik Ltd").top(), 4);
    const QStringList companyLines{"1 Quay", "Harbour", "phone: 555-1", "mail: a@b.c", "web: tarvik.test"};
    qreal bottom = 4 + 12;
    for (const QString &line : companyLines) {
        bottom += 12 + 2;
        EXPECT_DOUBLE_EQ(boxOf(recording, line).bottom(), bottom) << line.toStdString();
        EXPECT_DOUBLE_EQ(boxOf(recording, line).left(), 10);
    }
    // Without useVATNo the block ends with the web line.
    EXPECT_TRUE(itemsWithText(recording, "VAT No. ").isEmpty());

    // Header: labels 80 left of the title, values under it, first line 20 below the title.
    struct Line
    {
        const char *label;
        const char *value;
        qreal bottom;
    };
    const qreal first = title.bottom() + 20;
    const Line lines[] = {{"INVOICE #", "42", first},
                          {"DATE:", "3/10/26", first + 14},
                          {"DUE BY:", "4/9/26", first + 28},
                          {"BILL TO:", "Acme", first + 42},
                          {nullptr, "2 Hill", first + 42 + 13},
                          {nullptr, "777", first + 42 + 26},
                          {"VAT No.", "XY9", first + 42 + 26 + 14}};
    for (const Line &line : lines) {
        const QRectF value = boxOf(recording, line.value);
        EXPECT_DOUBLE_EQ(value.left(), titleX) << line.value;
        EXPECT_DOUBLE_EQ(value.bottom(), line.bottom) << line.value;
        if (line.label) {
            const QRectF label = boxOf(recording, line.label);
            EXPECT_DOUBLE_EQ(label.left(), titleX - 80) << line.label;
            EXPECT_DOUBLE_EQ(label.bottom(), line.bottom) << line.label;
        }
    }
    // The item table starts 20 below the last header line.
    const QList<const PrintItem *> fills = itemsOfKind(recording, PrintItem::Kind::Fill);
    ASSERT_EQ(fills.size(), 1);
    EXPECT_EQ(fills.first()->box, QRectF(1.5, first + 42 + 26 + 14 + 20, W - 3, 15));
}

TEST_F(PrintInvoiceTest, SaleWithoutCounterpartyBillsAnEmptyName)
{
    params->setUseVAT(true);
    params->setUseVATNo(true);
    std::unique_ptr<PrintInvoice> layout = invoice(sevenColumns(), nullptr);
    const PrintRecording recording = layout->record();
    const QRectF label = boxOf(recording, "BILL TO:");
    const QList<const PrintItem *> empties = itemsWithText(recording, QString());
    const bool emptyNameBesideLabel = std::any_of(empties.begin(), empties.end(), [&](const PrintItem *item) {
        return item->box.bottom() == label.bottom() && item->box.left() == label.left() + 80;
    });
    EXPECT_TRUE(emptyNameBesideLabel);
    // The company's VAT line prints with useVATNo, even with an empty number.
    EXPECT_EQ(itemsWithText(recording, "VAT No. ").size(), 1);
    // No bill-to lines below the label: the table starts 20 below it.
    EXPECT_DOUBLE_EQ(itemsOfKind(recording, PrintItem::Kind::Fill).first()->box.top(), label.bottom() + 20);
    // A due date of 0 seconds prints the document date.
    document.setPayToDate(0);
    const PrintRecording again = layout->record();
    EXPECT_EQ(itemsWithText(again, "3/10/26").size(), 2);
}

TEST_F(PrintInvoiceTest, ItemTableSlotsRowsAndGrid)
{
    document.setWithVAT(true);
    // Three lines of name in a 140-point slot (4 points a character): 35 characters a line at most.
    document.appendRow(makeRow(QStringLiteral("Walnut writing desk with three deep drawers and brass "
                                              "handles, oiled finish"),
                               3, 10));
    document.appendRow(makeRow(QStringLiteral("Lamp"), 2, 7.5));
    std::unique_ptr<PrintInvoice> layout = invoice(tenColumns(), &customer);
    const PrintRecording recording = layout->record();
    const QRectF band = itemsOfKind(recording, PrintItem::Kind::Fill).first()->box;
    const qreal rowsTop = band.bottom();

    // Titles: white, 7-point bold oblique, centred on their slots, 2 below the band's top.
    const QList<const PrintItem *> titles = itemsWithText(recording, "VAT %");
    ASSERT_EQ(titles.size(), 1);
    EXPECT_EQ(titles.first()->color, QColor(Qt::white));
    EXPECT_EQ(titles.first()->font, layout->smallColumnTitleFont());
    EXPECT_DOUBLE_EQ(titles.first()->box.center().x(), 341.5);
    EXPECT_DOUBLE_EQ(titles.first()->box.top(), band.top() + 2);

    // First row: number centred, name left in its slot, figures right, 2 below the row's top.
    EXPECT_DOUBLE_EQ(boxOf(recording, "1").center().x(), 11.5);
    EXPECT_DOUBLE_EQ(boxOf(recording, "1").top(), rowsTop + 2);
    const QList<const PrintItem *> nameLines = [&] {
        QList<const PrintItem *> lines;
        for (const PrintItem &item : recording.items()) {
            if (item.kind == PrintItem::Kind::Text && item.box.left() == 23.5 && item.box.top() >= rowsTop &&
                item.text != "Lamp")
                lines.append(&item);
        }
        return lines;
    }();
    ASSERT_EQ(nameLines.size(), 3);
    for (qsizetype i = 0; i < nameLines.size(); ++i)
        EXPECT_DOUBLE_EQ(nameLines.at(i)->box.top(), rowsTop + 2 + 15 * i);
    EXPECT_DOUBLE_EQ(boxOf(recording, "10.00").right(), 316.5 - 2);
    EXPECT_DOUBLE_EQ(boxOf(recording, "20.0%").right(), 366.5 - 2);
    EXPECT_DOUBLE_EQ(boxOf(recording, "25.00").right(), 466.5 - 2);
    EXPECT_DOUBLE_EQ(boxOf(recording, "30.00").right(), 521.5 - 2);
    // The second row starts 45 points lower.
    EXPECT_DOUBLE_EQ(boxOf(recording, "2").top(), rowsTop + 45 + 2);
    EXPECT_DOUBLE_EQ(boxOf(recording, "Lamp").top(), rowsTop + 45 + 2);

    // Grid: rules across at the band and under each row, columns at the slots' edges.
    QList<qreal> across;
    QList<qreal> down;
    for (const PrintItem *line : itemsOfKind(recording, PrintItem::Kind::Line)) {
        EXPECT_DOUBLE_EQ(line->lineWidth, 0.2);
        if (line->line.dy() == 0)
            across.append(line->line.y1());
        else
            down.append(line->line.x1());
    }
    EXPECT_EQ(across, (QList<qreal>{band.top(), rowsTop, rowsTop + 45, rowsTop + 60}));
    EXPECT_EQ(down, (QList<qreal>{1.5, 21.5, 161.5, 191.5, 236.5, 276.5, 316.5, 366.5, 421.5, 466.5, 521.5}));
}

TEST_F(PrintInvoiceTest, SevenColumnsTakeTheWideNameSlot)
{
    document.appendRow(makeRow(QStringLiteral("Lamp"), 2, 7.5));
    std::unique_ptr<PrintInvoice> layout = invoice(sevenColumns(), &customer);
    const PrintRecording recording = layout->record();
    const QList<const PrintItem *> title = itemsWithText(recording, "Price");
    ASSERT_EQ(title.size(), 1);
    EXPECT_EQ(title.first()->font, layout->colTitleFont());
    EXPECT_DOUBLE_EQ(title.first()->box.center().x(), 429);
    EXPECT_DOUBLE_EQ(boxOf(recording, "15.00").right(), 521.5 - 2);
    EXPECT_DOUBLE_EQ(boxOf(recording, "Lamp").left(), 23.5);
}

TEST_F(PrintInvoiceTest, TotalsLinesByTaxAndShipment)
{
    // Distances of each line's lower edge below Y, the table's last rule less 10.
    struct Case
    {
        bool vat;
        bool gst;
        double shipment;
        const char *taxLabel;
        qreal tax;
        qreal shipping;
        qreal total;
    };
    const Case cases[] = {
        {false, false, 0, nullptr, 0, 0, 42},  {true, false, 0, "VAT $", 42, 0, 54},
        {false, true, -3, "TAX $", 42, 0, 54}, {false, false, 4, nullptr, 0, 42, 54},
        {true, true, 4, "VAT $", 42, 54, 66},
    };
    params->setDefaultCurrency(0);
    for (const Case &c : cases) {
        document.setWithVAT(c.vat);
        document.setWithGST(c.gst);
        document.setShipment(c.shipment);
        document.setVatSum(11);
        document.setGstSum(22);
        document.setDocSum(1234567.891);
        std::unique_ptr<PrintInvoice> layout = invoice(tenColumns(), &customer);
        const PrintRecording recording = layout->record();
        const qreal y = itemsOfKind(recording, PrintItem::Kind::Fill).first()->box.bottom() - 10;
        const std::string trace = "vat " + std::to_string(c.vat) + " gst " + std::to_string(c.gst);

        EXPECT_DOUBLE_EQ(boxOf(recording, "SUBTOTAL $").bottom(), y + 30) << trace;
        EXPECT_DOUBLE_EQ(boxOf(recording, "SUBTOTAL $").right(), W - 90) << trace;
        const QRectF total = boxOf(recording, "TOTAL $");
        EXPECT_DOUBLE_EQ(total.bottom(), y + c.total) << trace;
        // The last amount of 1 234 567.891 is the total's (the subtotal may show the same).
        const QRectF sum = itemsWithText(recording, "1 234 567.89").last()->box;
        EXPECT_DOUBLE_EQ(sum.bottom(), y + c.total) << trace;
        EXPECT_DOUBLE_EQ(sum.right(), W - 4) << trace;
        EXPECT_EQ(itemsWithText(recording, "VAT $").size() + itemsWithText(recording, "TAX $").size(),
                  c.taxLabel ? 1u : 0u)
            << trace;
        if (c.taxLabel) {
            EXPECT_DOUBLE_EQ(boxOf(recording, c.taxLabel).bottom(), y + c.tax) << trace;
            EXPECT_EQ(itemsWithText(recording, c.vat ? "11.00" : "22.00").size(), 1u) << trace;
        }
        EXPECT_EQ(itemsWithText(recording, "SHIPPING $").size(), c.shipping > 0 ? 1u : 0u) << trace;
        if (c.shipping > 0) {
            EXPECT_DOUBLE_EQ(boxOf(recording, "SHIPPING $").bottom(), y + c.shipping) << trace;
        }
        // Payment lines 22 and 14 above the total line; the closing line 40 below it.
        EXPECT_DOUBLE_EQ(boxOf(recording, "Make all checks payable to ").bottom(), y + c.total - 22) << trace;
        EXPECT_DOUBLE_EQ(boxOf(recording, "Tarvik Ltd.").left(), 10 + 27 * 3.5) << trace;
        EXPECT_DOUBLE_EQ(boxOf(recording, "555-1").bottom(), y + c.total - 14) << trace;
        EXPECT_DOUBLE_EQ(boxOf(recording, "THANK YOU FOR YOUR BUSINESS!").bottom(), y + c.total + 40)
            << trace;
    }
}

TEST_F(PrintInvoiceTest, BankDetailsFollowTheHeadingEveryEightPoints)
{
    params->setPrintBankDetails(true);
    params->setBankSWIFT(QStringLiteral("TARVXX"));
    std::unique_ptr<PrintInvoice> layout = invoice(sevenColumns(), &customer);
    PrintRecording recording = layout->record();
    qreal y = itemsOfKind(recording, PrintItem::Kind::Fill).first()->box.bottom() - 10;
    // Only SWIFT: heading 4 below the total line, SWIFT 8 lower, closing 28 below that.
    EXPECT_DOUBLE_EQ(boxOf(recording, "Direct Bank Transfer").bottom(), y + 46);
    EXPECT_DOUBLE_EQ(boxOf(recording, "SWIFT:").bottom(), y + 54);
    EXPECT_DOUBLE_EQ(boxOf(recording, "TARVXX").left(), 60);
    EXPECT_DOUBLE_EQ(boxOf(recording, "THANK YOU FOR YOUR BUSINESS!").bottom(), y + 82);
    EXPECT_TRUE(itemsWithText(recording, "IBAN:").isEmpty());

    params->setBankAccountName(QStringLiteral("Tarvik"));
    params->setBankAccountNumber(QStringLiteral("12"));
    params->setBankName(QStringLiteral("First"));
    params->setBankAddress(QStringLiteral(" "));
    params->setBankIBAN(QStringLiteral("XX00"));
    layout = invoice(sevenColumns(), &customer);
    recording = layout->record();
    const char *labels[] = {"Account Name:", "Account No.:", "Bank:", "Address:", "IBAN:", "SWIFT:"};
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(boxOf(recording, labels[i]).bottom(), y + 54 + 8 * i) << labels[i];
    EXPECT_DOUBLE_EQ(boxOf(recording, "THANK YOU FOR YOUR BUSINESS!").bottom(), y + 54 + 40 + 28);
}

TEST_F(PrintInvoiceTest, SixtyRowsContinueOnASecondPageWithNothingCut)
{
    document.setWithVAT(true);
    for (int i = 1; i <= 60; ++i)
        document.appendRow(makeRow(QStringLiteral("Item %1").arg(i), i, 2));
    std::unique_ptr<PrintInvoice> layout = invoice(tenColumns(), &customer);
    const PrintRecording recording = layout->record();
    const QList<PageSlice> pages = layout->pages();
    ASSERT_EQ(pages.size(), 2);
    const qreal pageHeight = layout->calculatePrintHeight();
    EXPECT_DOUBLE_EQ(pages.at(0).bottom, pageHeight);

    // Every row once, every text wholly on one page.
    for (int i = 1; i <= 60; ++i)
        EXPECT_EQ(itemsWithText(recording, QStringLiteral("Item %1").arg(i)).size(), 1) << i;
    for (const PrintItem *text : itemsOfKind(recording, PrintItem::Kind::Text)) {
        const bool onOnePage = std::any_of(pages.begin(), pages.end(), [&](const PageSlice &page) {
            return text->box.top() >= page.top && text->box.bottom() <= page.bottom;
        });
        EXPECT_TRUE(onOnePage) << text->text.toStdString() << " at " << text->box.top();
    }
    // The band with its titles starts the second page again, 10 below its top.
    const QList<const PrintItem *> bands = itemsOfKind(recording, PrintItem::Kind::Fill);
    ASSERT_EQ(bands.size(), 2);
    EXPECT_DOUBLE_EQ(bands.at(1)->box.top(), pageHeight + 10);
    EXPECT_EQ(itemsWithText(recording, "VAT %").size(), 2);
    // The row after the break follows the new band.
    const qreal firstOnPageTwo = [&] {
        for (int i = 1; i <= 60; ++i) {
            const QRectF box = boxOf(recording, QStringLiteral("Item %1").arg(i));
            if (box.top() > pageHeight)
                return box.top();
        }
        return 0.0;
    }();
    EXPECT_DOUBLE_EQ(firstOnPageTwo, pageHeight + 10 + 15 + 2);
    // The totals follow the last row.
    EXPECT_GT(boxOf(recording, "TOTAL $").top(), boxOf(recording, "Item 60").bottom());
    // Drawing again (preview, then print) records the same.
    const PrintRecording again = layout->record();
    ASSERT_EQ(again.items().size(), recording.items().size());
    for (qsizetype i = 0; i < again.items().size(); ++i) {
        EXPECT_EQ(again.items().at(i).box, recording.items().at(i).box);
        EXPECT_EQ(again.items().at(i).text, recording.items().at(i).text);
    }
}

TEST_F(PrintInvoiceTest, TotalsThatDoNotFitMoveWholeToTheNextPage)
{
    params->setPrintBankDetails(true);
    params->setBankIBAN(QStringLiteral("XX00"));
    // Rows until the table ends just above the page's end.
    document.appendRow(makeRow(QStringLiteral("Item"), 1, 2));
    std::unique_ptr<PrintInvoice> layout = invoice(sevenColumns(), &customer);
    const qreal pageHeight = layout->calculatePrintHeight();
    const qreal rowsTop = itemsOfKind(layout->record(), PrintItem::Kind::Fill).first()->box.bottom();
    const int fitting = int((pageHeight - rowsTop) / 15);
    for (int i = 1; i < fitting; ++i)
        document.appendRow(makeRow(QStringLiteral("Item"), 1, 2));
    const PrintRecording recording = layout->record();
    ASSERT_EQ(itemsOfKind(recording, PrintItem::Kind::Fill).size(), 1);
    // The payee line, the block's highest, opens the next page; the rest keeps its distances.
    const QRectF payee = boxOf(recording, "Make all checks payable to ");
    EXPECT_DOUBLE_EQ(payee.top(), pageHeight + 10);
    EXPECT_DOUBLE_EQ(boxOf(recording, "TOTAL $").bottom(), payee.bottom() + 22);
    EXPECT_DOUBLE_EQ(boxOf(recording, "IBAN:").bottom(), payee.bottom() + 22 + 4 + 8);
    EXPECT_EQ(layout->pages().size(), 2);
}

TEST_F(PrintInvoiceTest, LogoSetsTheTitleOnItsLowerEdge)
{
    logo = QImage(300, 120, QImage::Format_ARGB32);
    logo.fill(Qt::darkBlue);
    std::unique_ptr<PrintInvoice> layout = invoice(sevenColumns(), &customer);
    const PrintRecording recording = layout->record();
    const QList<const PrintItem *> images = itemsOfKind(recording, PrintItem::Kind::Image);
    ASSERT_EQ(images.size(), 1);
    // Scaled to 200 points wide, 80 high.
    EXPECT_EQ(images.first()->box, QRectF(1, 0, 200, 80));
    EXPECT_DOUBLE_EQ(boxOf(recording, "INVOICE").bottom(), 80);
    EXPECT_DOUBLE_EQ(boxOf(recording, "Tarvik Ltd").top(), 82 + 4);

    // A logo lower than the title keeps the title on the page.
    logo = QImage(100, 20, QImage::Format_ARGB32);
    logo.fill(Qt::darkBlue);
    layout = invoice(sevenColumns(), &customer);
    EXPECT_DOUBLE_EQ(boxOf(layout->record(), "INVOICE").top(), 0);
}

TEST_F(PrintInvoiceTest, UnreadableLogoFilePrintsNoLogo)
{
    params->setPrintCompanyLogo(true);
    params->setPathToLogo(TestEnvironment::freshFolder() + QStringLiteral("/missing.png"));
    logo = Letterhead::logoFor(*params);
    std::unique_ptr<PrintInvoice> layout = invoice(sevenColumns(), &customer);
    const PrintRecording recording = layout->record();
    EXPECT_TRUE(itemsOfKind(recording, PrintItem::Kind::Image).isEmpty());
    EXPECT_DOUBLE_EQ(layout->delta(), 0);
    EXPECT_DOUBLE_EQ(boxOf(recording, "INVOICE").top(), 10);
    EXPECT_DOUBLE_EQ(boxOf(recording, "Tarvik Ltd").top(), 4);
}

TEST_F(PrintInvoiceTest, NineColumnsKeepEveryColumnInTheTenSlots)
{
    document.setWithVAT(true);
    document.appendRow(makeRow(QStringLiteral("Lamp"), 3, 10));
    QList<InvoiceColumn> columns = tenColumns();
    columns.removeAt(4); // packs hidden
    std::unique_ptr<PrintInvoice> layout = invoice(columns, &customer);
    const PrintRecording recording = layout->record();
    // The last column stands in the ninth slot; the tenth stays empty.
    const QList<const PrintItem *> total = itemsWithText(recording, "Total");
    ASSERT_EQ(total.size(), 1);
    EXPECT_EQ(total.first()->font, layout->smallColumnTitleFont());
    EXPECT_DOUBLE_EQ(total.first()->box.center().x(), 444);
    EXPECT_DOUBLE_EQ(boxOf(recording, "30.00").right(), 466.5 - 2);
}

TEST_F(PrintInvoiceTest, CompanyBlockTallerThanTheHeaderPushesTheTableDown)
{
    params->setUseVATNo(true);
    logo = QImage(200, 60, QImage::Format_ARGB32);
    logo.fill(Qt::darkBlue);
    std::unique_ptr<PrintInvoice> layout = invoice(sevenColumns(), nullptr);
    const PrintRecording recording = layout->record();
    // Company: 62 for the logo, name 4 + 12 below, six lines of 14: its last line ends at 162,
    // well below "BILL TO:"; the table starts 20 below the company's VAT line.
    const QRectF companyVat = boxOf(recording, "VAT No. ");
    EXPECT_DOUBLE_EQ(companyVat.bottom(), 62 + 16 + 6 * 14);
    EXPECT_LT(boxOf(recording, "BILL TO:").bottom(), companyVat.bottom());
    EXPECT_DOUBLE_EQ(itemsOfKind(recording, PrintItem::Kind::Fill).first()->box.top(),
                     companyVat.bottom() + 20);
}
