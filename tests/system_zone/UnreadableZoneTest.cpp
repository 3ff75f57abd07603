#include "MoneyDocument.h"
#include "MonthClosing.h"
#include "Params.h"
#include "PeriodClock.h"
#include "PostingFixture.h"
#include "ProductDocument.h"
#include "StockHistory.h"
#include "WithTzVariable.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

// TZ values the C library reads but Qt's system zone does not: the clock takes the zone the C
// library uses, as Qt's local time does.
TEST(UnreadableZone, TheClockTakesTheZoneOfTheCLibrary)
{
    const struct
    {
        const char *tz;
        const char *readAs;
    } cases[] = {
        {"/usr/share/zoneinfo/Australia/Sydney", "Australia/Sydney"},
        {":/usr/share/zoneinfo/America/Los_Angeles", "America/Los_Angeles"},
        {"Australia/Sidney", "UTC"}, // mistyped: the C library reads UTC
    };
    for (const auto &zoneCase : cases) {
        SCOPED_TRACE(zoneCase.tz);
        WithTzVariable tz(zoneCase.tz);
        ASSERT_FALSE(QTimeZone::systemTimeZone().isValid());
        const QTimeZone zone = PeriodClock::system().timeZone();
        ASSERT_TRUE(zone.isValid());
        // Both sides of a daylight-saving change.
        for (const QDate day : {QDate(2026, 1, 15), QDate(2026, 7, 15)}) {
            const QDateTime noon(day, QTime(12, 0), QTimeZone::utc());
            EXPECT_EQ(zone.offsetFromUtc(noon), QTimeZone(zoneCase.readAs).offsetFromUtc(noon));
            EXPECT_EQ(zone.offsetFromUtc(noon), noon.toLocalTime().offsetFromUtc());
        }
    }
}

// A zone file outside the zone folder: its offset from UTC at the moment.
TEST(UnreadableZone, AZoneFileElsewhereGivesItsOffsetOfNow)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::copy("/usr/share/zoneinfo/Australia/Sydney", folder.filePath("Home")));
    WithTzVariable tz(folder.filePath("Home").toLocal8Bit());
    ASSERT_FALSE(QTimeZone::systemTimeZone().isValid());
    const QDateTime now = QDateTime::currentDateTimeUtc();
    EXPECT_EQ(PeriodClock::system().timeZone().offsetFromUtc(now),
              QTimeZone("Australia/Sydney").offsetFromUtc(now));
}

// Posting and month closing with the clock's zone taken from such a TZ: Sydney, on 2 October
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
