#include "StockFixture.h"

#include <MonthClosing.h>
#include <Params.h>
#include <Period.h>

#include <QTimeZone>

namespace {

const char *const la = "America/Los_Angeles";
const char *const sydney = "Australia/Sydney";
const char *const berlin = "Europe/Berlin";

QDateTime wall(const char *zone, int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, minute), QTimeZone(zone));
}

// November 2026 open (October closed) and 110 kg of Nails, worth 2 a kilo, bought into Main in
// Los Angeles; documents posted and November closed with the clock in the zones a case names.
class ClosedMonthStock : public StockFixture
{
protected:
    void SetUp() override
    {
        StockFixture::SetUp();
        main = addStock("Main");
        nails = addProduct("Nails", 0, 2, "kg");
        auto params = connector.get<Params>(1);
        params->setLastPeriodSaved(202610);
        ASSERT_EQ(connector.update(*params), 1);
        postIn(la, DocType::BuyProduct, wall(la, 11, 10, 10), 0, main, 110);
    }

    // Confirms with the clock a minute after the date, in the zone.
    bool postIn(const char *zone, DocType kind, const QDateTime &date, qint64 from, qint64 to, double kilos)
    {
        inputs.fixed = FixedPeriodClock(date, QTimeZone(zone));
        return confirm(kind, date, from, to, {{nails, kilos}});
    }

    // November closed at that wall time of the zone; the instant its snapshot is dated.
    qint64 closeNovemberAt(const QDateTime &now)
    {
        inputs.fixed = FixedPeriodClock(now, now.timeZone());
        auto params = connector.get<Params>(1);
        EXPECT_TRUE(MonthClosing(store, inputs.fixed)
                        .closePeriod(Period::getMonthStartFromDate(now, inputs.fixed), *params));
        EXPECT_EQ(params->lastPeriodSaved(), 202611);
        return Period::getMonthStartFromDate(now, inputs.fixed).toSecsSinceEpoch();
    }

    // "amount / value" of Nails on Main, as the stock report gives them at the instant.
    QString reported(qint64 instant)
    {
        return StockFixture::reported(nails, QDateTime::fromSecsSinceEpoch(instant));
    }

    // The same of the levels the warehouse holds now.
    QString shelf() { return StockFixture::shelf(main, nails, 2); }

    qint64 main = 0, nails = 0;
};

} // namespace

// Documents posted in Los Angeles late on 30 November, then November closed where it had
// already ended: the snapshot holds the stock of its own instant, before those documents, and
// the report counts each of them once.
TEST_F(ClosedMonthStock, DocumentsDatedAfterTheSnapshotStayOutOfIt)
{
    const struct
    {
        const char *what;
        QDateTime closedAt;
        bool withPurchase;
        QString atSnapshot, after;
    } cases[] = {
        // Closed where the documents were posted: every one lies before the snapshot.
        {"LosAngeles", wall(la, 12, 1, 0, 10), false, "105 / 210", "105 / 210"},
        // 1 Dec 16:00 in Sydney and 06:30 in Berlin are after the sale in Los Angeles, yet the
        // month ended there on 30 Nov at 05:00 and 15:00 Los Angeles time.
        {"Sydney", wall(sydney, 12, 1, 16, 0), false, "110 / 220", "105 / 210"},
        {"Berlin", wall(berlin, 12, 1, 6, 30), false, "110 / 220", "105 / 210"},
        {"SydneyWithAPurchase", wall(sydney, 12, 1, 16, 0), true, "110 / 220", "112 / 224"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        ASSERT_TRUE(postIn(la, DocType::SellProduct, wall(la, 11, 30, 20), main, 0, 5));
        if (c.withPurchase) {
            ASSERT_TRUE(postIn(la, DocType::BuyProduct, wall(la, 11, 30, 20, 30), 0, main, 7));
        }
        const qint64 snapshot = closeNovemberAt(c.closedAt);

        EXPECT_EQ(reported(snapshot), c.atSnapshot);
        EXPECT_EQ(reported(wall(la, 11, 30, 19).toSecsSinceEpoch()), "110 / 220");
        EXPECT_EQ(reported(wall(la, 12, 2, 12).toSecsSinceEpoch()), c.after);
        EXPECT_EQ(shelf(), c.after);
    }
}

// November closed in one zone, the file opened in the same or another: the last second of the
// month as it ended where it was closed is refused, the instant it ended is open, and the report
// agrees with the warehouse afterwards.
TEST_F(ClosedMonthStock, TheLastSecondOfTheClosedMonthIsRefused)
{
    const struct
    {
        const char *closedIn, *postedIn;
    } cases[] = {{la, la}, {sydney, sydney}, {berlin, berlin}, {sydney, la}, {la, sydney}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.closedIn) + " posted in " + c.postedIn);
        SetUp();
        const qint64 ended = closeNovemberAt(wall(c.closedIn, 12, 1, 9));

        const QDateTime lastSecond = QDateTime::fromSecsSinceEpoch(ended - 1, QTimeZone(c.postedIn));
        EXPECT_FALSE(postIn(c.postedIn, DocType::SellProduct, lastSecond, main, 0, 3));
        EXPECT_EQ(inputs.alerts.join(""),
                  "You are trying to confirm document with date from closed period!\n");
        const QDateTime end = QDateTime::fromSecsSinceEpoch(ended, QTimeZone(c.postedIn));
        EXPECT_TRUE(postIn(c.postedIn, DocType::SellProduct, end, main, 0, 3))
            << inputs.alerts.join("").toStdString();

        EXPECT_EQ(reported(wall(la, 12, 3, 12).toSecsSinceEpoch()), "107 / 214");
        EXPECT_EQ(shelf(), "107 / 214");
    }
}
