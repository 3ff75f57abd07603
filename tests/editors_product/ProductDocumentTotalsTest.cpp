#include "ProductDocumentTotals.h"

#include "ProductDocumentRow.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace ProductDocumentTotals;

Decimal dec(const char *text)
{
    return Decimal::fromString(QString::fromLatin1(text));
}

struct RowSpec
{
    qint64 productId;
    double salePrice;
    double packAmount;
    double amount;
    double vatRate;
    double gstRate;
};

// Rows own their products; the fixture owns the rows.
class Rows
{
public:
    explicit Rows(const std::vector<RowSpec> &specs)
    {
        for (const RowSpec &spec : specs) {
            auto *product = new Product;
            product->setId(spec.productId);
            product->setPriceCost(spec.salePrice);
            product->setPackAmount(spec.packAmount);
            auto row = std::make_unique<ProductDocumentRow>();
            row->insertProduct(product);
            row->setVatRate(spec.vatRate);
            row->setGstRate(spec.gstRate);
            row->setAmount(spec.amount);
            m_list.append(row.get());
            m_owned.push_back(std::move(row));
        }
    }
    const QList<ProductDocumentRow *> &list() const { return m_list; }

private:
    std::vector<std::unique_ptr<ProductDocumentRow>> m_owned;
    QList<ProductDocumentRow *> m_list;
};

// 3 x 100.00 in packs of 2, and 4 x 12.50 without a pack size; VAT 20 %, GST 10 % on both.
Rows twoRows()
{
    return Rows({{1, 100, 2, 3, 20, 10}, {2, 12.5, 0, 4, 20, 10}});
}

} // namespace

TEST(ProductDocumentTotals, TaxModeGstRulesWhenBothAreChosen)
{
    EXPECT_EQ(taxMode(false, false), TaxMode::None);
    EXPECT_EQ(taxMode(true, false), TaxMode::Vat);
    EXPECT_EQ(taxMode(false, true), TaxMode::Gst);
    EXPECT_EQ(taxMode(true, true), TaxMode::Gst);
}

TEST(ProductDocumentTotals, SumsFollowTheTaxModeAndAddShipmentRoundedHalfEven)
{
    const Rows rows = twoRows();
    struct Case
    {
        TaxMode mode;
        const char *net;
        const char *tax;
        const char *balanceDue;
    };
    const Case cases[] = {
        {TaxMode::None, "350", "0", "360.12"},
        {TaxMode::Vat, "291.67", "58.33", "360.12"},
        {TaxMode::Gst, "350", "35", "395.12"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        const Totals result = totals(rows.list(), c.mode, 10.125);
        EXPECT_EQ(result.quantity, Decimal(7));
        // The row without a pack size adds no packs.
        EXPECT_EQ(result.packs, dec("1.5"));
        EXPECT_EQ(result.net, dec(c.net));
        EXPECT_EQ(result.tax, dec(c.tax));
        EXPECT_EQ(result.balanceDue, dec(c.balanceDue));
        // Net and tax always make up the gross of the rows.
        EXPECT_EQ(result.net + result.tax + dec("10.125"), result.balanceDue + dec("0.005"));
    }
}

TEST(ProductDocumentTotals, EmptyDocumentShowsZerosAndTheRoundedShipment)
{
    const Totals result = totals({}, TaxMode::Vat, 10.125);
    EXPECT_EQ(result.quantity, Decimal());
    EXPECT_EQ(result.packs, Decimal());
    EXPECT_EQ(result.net, Decimal());
    EXPECT_EQ(result.tax, Decimal());
    EXPECT_EQ(result.balanceDue, dec("10.12"));
}

TEST(ProductDocumentTotals, DiscountFactorIsCutToTwoPlacesFirst)
{
    const DecimalHandler money = DecimalHandler::money();
    const std::pair<const char *, const char *> cases[] = {
        {"12.5", "0.88"}, {"13.5", "0.86"}, {"7.25", "0.93"}, {"0", "1"}, {"100", "0"}};
    for (const auto &[discount, factor] : cases) {
        SCOPED_TRACE(discount);
        EXPECT_EQ(discountFactor(dec(discount), money), dec(factor));
    }
}

TEST(ProductDocumentTotals, DiscountRepricesFromTheSalePriceAndLeavesUnpricedRows)
{
    Rows rows({{1, 100, 0, 2, 0, 0}, {2, 0, 0, 1, 0, 0}});
    rows.list()[0]->setPriceCost(55); // typed by hand: replaced
    rows.list()[1]->setPriceCost(7);  // product without a sale price: kept
    const DecimalHandler money = DecimalHandler::money();

    applyDiscount(rows.list(), dec("12.5"), money);
    EXPECT_EQ(rows.list()[0]->innerPriceCost(), dec("88"));
    EXPECT_EQ(rows.list()[0]->innerPriceCostSum(), dec("176"));
    EXPECT_EQ(rows.list()[1]->innerPriceCost(), dec("7"));

    applyDiscount(rows.list(), dec("100"), money);
    EXPECT_EQ(rows.list()[0]->innerPriceCost(), Decimal());

    applyDiscount(rows.list(), Decimal(), money);
    EXPECT_EQ(rows.list()[0]->innerPriceCost(), dec("100"));
    EXPECT_EQ(rows.list()[1]->innerPriceCost(), dec("7"));
}

TEST(ProductDocumentTotals, RowWithProductFindsTheFirstByIdOnly)
{
    const Rows rows({{5, 1, 0, 1, 0, 0}, {7, 1, 0, 1, 0, 0}, {5, 2, 0, 1, 0, 0}});
    EXPECT_EQ(rowWithProduct(rows.list(), 5), rows.list()[0]);
    EXPECT_EQ(rowWithProduct(rows.list(), 7), rows.list()[1]);
    EXPECT_EQ(rowWithProduct(rows.list(), 9), nullptr);
    EXPECT_EQ(rowWithProduct({}, 5), nullptr);
}
