#include "PaymentCalendarReport.h"
#include "ReportFixture.h"

class PaymentCalendarReportTest : public ReportFixture
{
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        alpha = addContragent("Alpha");
        beta = addContragent("Beta");
    }

    QStringList calendar() { return calendarLines(); }

    qint64 alpha = 0;
    qint64 beta = 0;
};

// The six kinds that wait for money, by document date whatever their due dates, each amount
// under its side, and the closing lines; documents paid, unconfirmed or of other kinds stay out.
TEST_F(PaymentCalendarReportTest, OpenDocumentsByDateWithTheirSides)
{
    openDocument(DocType::BuyProduct, alpha, 200, 120.5, 10, 20);
    openDocument(DocType::SellProduct, beta, 100, 80.25, 5, 28);
    openDocument(DocType::SellIntangibles, 0, 0, 10, 12, 2); // no counterparty, a sum of zero
    openDocument(DocType::Return, beta, 5, 5, 1, 30);
    openDocument(DocType::BuyProperty, alpha, 300, 300, 7, 9, addAsset("Van", 300));
    openDocument(DocType::SellProperty, beta, 50, 50, 3, 4, addAsset("Crane", 0, 1));

    openDocument(DocType::BuyProduct, alpha, 70, 0, 2, 2);                         // paid
    openDocument(DocType::MoveProduct, alpha, 70, 70, 2, 2);                       // no debt kind
    openDocument(DocType::DeleteProperty, alpha, 70, 70, 2, 2);                    // no debt kind
    const qint64 draft = openDocument(DocType::SellProduct, beta, 100, 100, 2, 2); // not confirmed
    execSql(QStringLiteral("UPDATE product_doc SET is_confirmed=0 WHERE id=%1").arg(draft));

    EXPECT_EQ(calendar(),
              (QStringList{
                  "Product Document 'Return Products' #1 (Beta)|2026-03-01|2026-03-30|5||5",
                  "Property Document 'Sell Property' #3 (Crane) (Beta)|2026-03-03|2026-03-04|50|50|",
                  "Product Document 'Sell Products' #5 (Beta)|2026-03-05|2026-03-28|100|80.25|",
                  "Property Document 'Buy Property' #7 (Van) (Alpha)|2026-03-07|2026-03-09|300||300",
                  "Product Document 'Buy Products' #10 (Alpha)|2026-03-10|2026-03-20|200||120.5",
                  "Product Document 'Sell Intangibles' #12 ()|2026-03-12|2026-03-02|0|10|",
                  "TOTAL:||||140.25|425.5",
                  "SALDO:|||||285.25",
              }));
}

TEST_F(PaymentCalendarReportTest, SaldoStandsUnderTheLargerSide)
{
    EXPECT_EQ(calendar(), (QStringList{"TOTAL:|||||", "SALDO:|||||"}));

    openDocument(DocType::SellProduct, beta, 80.25, 80.25, 4, 4);
    openDocument(DocType::BuyProduct, alpha, 40, 40, 5, 5);
    EXPECT_EQ(calendar().mid(2), (QStringList{"TOTAL:||||80.25|40", "SALDO:||||40.25|"}));

    openDocument(DocType::BuyProduct, alpha, 40.25, 40.25, 6, 6);
    EXPECT_EQ(calendar().mid(3), (QStringList{"TOTAL:||||80.25|80.25", "SALDO:|||||"}));
}

// Documents of one second: product documents first, each table's in the order stored.
TEST_F(PaymentCalendarReportTest, EqualDatesGoByTableAndId)
{
    openDocument(DocType::SellProperty, alpha, 1, 1, 8, 8, addAsset("Crane", 0, 1));
    openDocument(DocType::SellProduct, alpha, 3, 3, 8, 8);
    openDocument(DocType::BuyProduct, alpha, 2, 2, 8, 8);
    QStringList sums;
    const std::unique_ptr<ReportTable> table = PaymentCalendarReport::build(connector);
    for (const PaymentCalendarRow *row : PaymentCalendarReport::rowsOf(*table))
        sums.append(row->valueForIdentifier("sum").toString());
    EXPECT_EQ(sums, (QStringList{"3", "2", "1", "", ""}));
}

// The saldo is the difference of the totals to the cent, however large they grow.
TEST_F(PaymentCalendarReportTest, SaldoOfLargeTotalsKeepsItsCents)
{
    for (int day = 1; day <= 12; ++day)
        openDocument(DocType::SellProduct, beta, 9999999999999.98, 9999999999999.98, day, 28);
    openDocument(DocType::BuyProduct, alpha, 0.02, 0.02, 13, 28);
    const std::unique_ptr<ReportTable> table = PaymentCalendarReport::build(connector);
    const QList<const PaymentCalendarRow *> rows = PaymentCalendarReport::rowsOf(*table);
    ASSERT_EQ(rows.size(), 15);
    EXPECT_EQ(rows.at(13)->innerLeftToPayIn().toString(), QStringLiteral("119999999999999.76"));
    EXPECT_EQ(rows.at(14)->innerLeftToPayIn().toString(), QStringLiteral("119999999999999.74"));
    EXPECT_TRUE(rows.at(14)->innerLeftToPayOut().isZero());
}
