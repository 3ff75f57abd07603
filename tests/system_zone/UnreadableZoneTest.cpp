#include "MoneyDocument.h"
#include "MonthClosing.h"
#include "Params.h"
#include "PeriodClock.h"
#include "PostingFixture.h"
#include "ProductDocument.h"
#include "StockHistory.h"
#include "WithTzVariable.h"

#include <QTimeZone>

// Posting and month closing with TZ a zone file's path, which Qt does not read: Sydney, on 2 October
// 2026, two days before its clocks go forward.
class UnreadableSydney : public PostingFixture
{
protected:
    void SetUp() override
    {
        PostingFixture::SetUp();
        inputs.fixedClock = FixedPeriodClock(sydney(10, 2, 12), PeriodClock::system().timeZone());
        cash = addAccount("Cash", 1000);
    }

    static QDateTime sydney(int month, int day, int hour, int minute = 0)
    {
        return QDateTime(QDate(2026, month, day), QTime(hour, minute), QTimeZone("Australia/Sydney"));
    }

    bool post(const QDateTime &date)
    {
        inputs.alerts.clear();
        auto document = moneyDocument(DocType::MoneyAdd, 1, date);
        document->settAccountTo(connector.get<Account>(cash).release());
        return confirm(*document);
    }

    WithTzVariable tz{"/usr/share/zoneinfo/Australia/Sydney"};
    qint64 cash = 0;
};

TEST_F(UnreadableSydney, ClosedMonthAndDueDatesAsUnderAReadableZone)
{
    setLastPeriodSaved(20269);
    EXPECT_FALSE(post(sydney(9, 30, 23, 30)));
    EXPECT_EQ(inputs.alerts.join(""), "You are trying to confirm document with date from closed period!\n");
    EXPECT_TRUE(post(sydney(10, 1, 0, 30))) << inputs.alerts.join("").toStdString();

    const qint64 main = addStock("Main");
    const qint64 nails = addProduct("Nails");
    setStockLevel(main, nails, 10);
    auto sale = productDocument(DocType::SellProduct, sydney(10, 2, 10));
    sale->insertContragent(connector.get<Contragent>(addContragent("Customer")).release());
    sale->insertStockFrom(connector.get<Stock>(main).release());
    addRow(*sale, nails, 1, 100);
    inputs.balanceDueValue = 100;
    inputs.defermentDays = 30;
    ASSERT_TRUE(confirm(*sale)) << inputs.alerts.join("").toStdString();
    // 30 calendar days across the change to summer time: the same time of day.
    EXPECT_EQ(sale->payToDate(), sydney(11, 1, 10).toSecsSinceEpoch());
}

TEST_F(UnreadableSydney, StartUpOffersClosingAndFetchesRates)
{
    setLastPeriodSaved(20268);
    MonthClosing closing(store, inputs.fixedClock);
    MonthClosing::Decision decision = closing.checkPeriod();
    EXPECT_EQ(decision.monthStart, sydney(10, 1, 0));
    EXPECT_TRUE(decision.offerClosing);
    // Never fetched: not up to date.
    EXPECT_TRUE(decision.refreshRates);

    ASSERT_TRUE(closing.answerPrompt(true, decision));
    EXPECT_EQ(lastPeriodSaved(), 20269);
    auto snapshot = connector.freeSQL<StockHistory>();
    ASSERT_EQ(snapshot.size(), 1u);
    EXPECT_EQ(snapshot.front()->date(), sydney(10, 1, 0).toSecsSinceEpoch());
}
