#include "StockFixture.h"

#include <BalanceComputation.h>
#include <PostingEngine.h>
#include <Product.h>
#include <ProductDocument.h>
#include <StockHistory.h>

namespace {

// A file from before: 10 kg of Apples, worth 2 a kilo, bought into Main, a purchase of 5 saved as
// a draft, and then Apples marked intangible, as the catalog once let anyone do.
class IntangibleStock : public StockFixture
{
protected:
    void SetUp() override
    {
        StockFixture::SetUp();
        main = addStock("Main");
        apples = addProduct("Apples", 0, 2, "kg");
        post(DocType::BuyProduct, at(2026, 1, 10), 0, main, {{apples, 10}});
        storeDraft(DocType::BuyProduct, at(2026, 1, 20), 0, main, {{apples, 5}});
        connector.freeSQL<Product>("UPDATE product SET is_intangible=1", {}, true);
        ASSERT_TRUE(connector.get<Product>(apples)->isIntangible());
    }

    bool confirmTheDraft()
    {
        const auto drafts = connector.freeSQL<ProductDocument>("WHERE is_confirmed=0");
        EXPECT_EQ(drafts.size(), 1u);
        if (drafts.empty())
            return false;
        ProductDocument &draft = *drafts.front();
        // As an editor opens it.
        draft.setDocTypeFromTypeID();
        inputs.fixed.setNow(draft.innerDate().addSecs(60));
        inputs.alerts.clear();
        return PostingEngine(store, inputs).confirmDoc(draft);
    }

    QString reported(const QDateTime &instant) { return StockFixture::reported(apples, instant); }
    QString shelf() { return StockFixture::shelf(main, apples, 2); }

    // The same of the month's snapshot dated at the instant.
    QString snapshot(const QDateTime &instant)
    {
        double amount = 0;
        for (const auto &row : connector.freeSQL<StockHistory>("WHERE date=? AND stock_id=? AND product_id=?",
                                                               {instant.toSecsSinceEpoch(), main, apples}))
            amount += row->amount() + row->amountReserved();
        return QString::number(amount) + " / " + QString::number(amount * 2);
    }

    // The balance's value of the stock on Main.
    QString balanceValue()
    {
        const std::optional<BalanceSheet> sheet = BalanceComputation::compute(connector);
        if (!sheet)
            return "no sheet";
        for (const BalanceRow *row : sheet->rows()) {
            if (!row->groupRow() && row->plainName() == "Main")
                return row->innerDebet().toString();
        }
        return "no line";
    }

    qint64 main = 0, apples = 0;
};

} // namespace

// While Apples is marked, a sale of goods, a sale of intangibles and the draft purchase are
// refused, saying where the 10 are held and to take the mark off, and nothing moves. The mark
// taken off (never refused), three sales of 4 from a shelf of 10: the third is refused for lack
// of stock; the draft then confirmed brings its 5. Marked again, as the catalog once let anyone
// do, the month's snapshot still holds it. The stock report, the warehouse, the snapshot and the
// balance say the same all along.
TEST_F(IntangibleStock, PostingTheReportTheSnapshotAndTheBalanceCountTheSameRows)
{
    EXPECT_FALSE(confirm(DocType::SellProduct, at(2026, 1, 14), main, 0, {{apples, 4}}));
    EXPECT_EQ(inputs.alerts.join(""),
              "'Apples' is marked intangible and holds 10.0 on 'Main'. Take the Intangible "
              "mark off in Products to sell them from the warehouse.\n"
              "Can't confirm document.\n");
    EXPECT_FALSE(confirm(DocType::SellIntangibles, at(2026, 1, 14), 0, 0, {{apples, 4}}));
    EXPECT_EQ(
        inputs.alerts.join(""),
        "Row 1 (Apples): the product is marked intangible but holds 10.0 on 'Main'. Take the Intangible "
        "mark off in Products to sell them from the warehouse with Sell Products.\n"
        "Can't confirm document.\n");
    EXPECT_FALSE(confirmTheDraft());
    EXPECT_EQ(shelf(), "10 / 20");
    EXPECT_EQ(reported(at(2026, 1, 14, 13)), "10 / 20");
    EXPECT_EQ(balanceValue(), "20");

    connector.freeSQL<Product>("UPDATE product SET is_intangible=0", {}, true);
    EXPECT_TRUE(confirm(DocType::SellProduct, at(2026, 1, 15), main, 0, {{apples, 4}}));
    EXPECT_TRUE(confirm(DocType::SellProduct, at(2026, 1, 16), main, 0, {{apples, 4}}));
    EXPECT_FALSE(confirm(DocType::SellProduct, at(2026, 1, 17), main, 0, {{apples, 4}}));
    EXPECT_EQ(inputs.alerts.join(""),
              "We have not enough 'Apples' on WH: 'Main'. Need: 4.0 Have: 2.0 Reserv: 0.0\n");
    EXPECT_EQ(shelf(), "2 / 4");
    EXPECT_EQ(reported(at(2026, 1, 18)), "2 / 4");
    EXPECT_EQ(balanceValue(), "4");

    EXPECT_TRUE(confirmTheDraft()) << inputs.alerts.join("").toStdString();
    EXPECT_EQ(shelf(), "7 / 14");
    EXPECT_EQ(reported(at(2026, 1, 31)), "7 / 14");
    EXPECT_EQ(balanceValue(), "14");

    // The first February document closes January; it adds 1 kg of Pears.
    connector.freeSQL<Product>("UPDATE product SET is_intangible=1", {}, true);
    const qint64 pears = addProduct("Pears", 0, 2, "kg");
    post(DocType::AddProduct, at(2026, 2, 3), 0, main, {{pears, 1}});
    EXPECT_EQ(snapshot(at(2026, 2, 1, 0)), "7 / 14");
    EXPECT_EQ(reported(at(2026, 2, 1, 0)), "7 / 14");
    EXPECT_EQ(shelf(), "7 / 14");
    EXPECT_EQ(reported(at(2026, 2, 4)), "7 / 14");
    EXPECT_EQ(balanceValue(), "16");
}
