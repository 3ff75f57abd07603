#include "MoneyDocument.h"
#include "MonthClosing.h"
#include "Params.h"
#include "Period.h"
#include "PostingFixture.h"
#include "ProductDocument.h"
#include "PropertyDocument.h"
#include "StockHistory.h"

#include <QTimeZone>

class DateCheck : public PostingFixture
{
protected:
    void SetUp() override
    {
        PostingFixture::SetUp();
        cash = addAccount("Cash", 1000);
    }

    // A money addition dated `date`, posted through the engine.
    bool post(const QDateTime &date)
    {
        inputs.alerts.clear();
        auto document = moneyDocument(DocType::MoneyAdd, 1, date);
        document->settAccountTo(connector.get<Account>(cash).release());
        return confirm(*document);
    }

    QString alert() const { return inputs.alerts.join(""); }

    qint64 cash = 0;
};

TEST_F(DateCheck, LaterConfirmedDocumentOfAnyFamilyBlocks)
{
    auto later = productDocument(DocType::AddProduct, at(2026, 3, 10, 12, 0, 1));
    later->setConfirmed(true);
    connector.insert(*later);
    EXPECT_FALSE(post(at(2026, 3, 10)));
    EXPECT_EQ(alert(), "Can't confirm document: already have document with later date!\n");
    EXPECT_TRUE(post(at(2026, 3, 10, 12, 0, 1)));

    // Now a money document stands later than any fixed-asset document before it.
    auto asset = propertyDocument(DocType::AddProperty, at(2026, 3, 10, 9));
    inputs.alerts.clear();
    EXPECT_FALSE(confirm(*asset));
    EXPECT_EQ(alert(), "Can't confirm document: already have document with later date!\n");

    // Unconfirmed documents do not count.
    auto draft = productDocument(DocType::AddProduct, at(2026, 3, 14));
    connector.insert(*draft);
    EXPECT_TRUE(post(at(2026, 3, 13)));
}

// Documents that cannot be read are not taken for none later: the posting is refused with the
// cause and nothing is stored.
TEST_F(DateCheck, AnUnreadableDocumentTableRefusesThePosting)
{
    execSql("ALTER TABLE property_doc RENAME COLUMN is_confirmed TO confirmed");
    EXPECT_FALSE(post(at(2026, 3, 10)));
    EXPECT_EQ(alert(), "The project file is damaged or unfamiliar: no such column: is_confirmed\n"
                       "Can't confirm document.\n");
    EXPECT_EQ(count("money_doc"), 0);
    EXPECT_EQ(accountBalance(cash), 1000);
    EXPECT_EQ(counter(DocType::MoneyAdd), 0);
}

TEST_F(DateCheck, FutureAndClosedDatesAreRefused)
{
    EXPECT_FALSE(post(at(2026, 3, 15)));
    EXPECT_EQ(alert(), "Can't confirm document with date from future!\n");
    EXPECT_TRUE(post(at(2026, 3, 15, 11, 59, 59)));

    setLastPeriodSaved(202512);
    execSql("DELETE FROM money_doc");
    EXPECT_FALSE(post(at(2025, 12, 31, 12)));
    EXPECT_EQ(alert(), "You are trying to confirm document with date from closed period!\n");
    // Closed to its last second; the next month is open from 00:00.
    setLastPeriodSaved(20262);
    EXPECT_FALSE(post(at(2026, 2, 28, 23, 59, 59)));
    EXPECT_EQ(alert(), "You are trying to confirm document with date from closed period!\n");
    EXPECT_TRUE(post(at(2026, 3, 1, 0))) << alert().toStdString();

    execSql("DELETE FROM params");
    EXPECT_FALSE(post(at(2026, 3, 14)));
    EXPECT_EQ(alert(), "Can't check last report period!\n Can't confirm document!\n");
}

// The last month is closed first only for documents of the current month; one dated inside the
// still open last month is posted without closing it.
TEST_F(DateCheck, OpenLastMonthIsClosedOnlyForCurrentMonthDocuments)
{
    setLastPeriodSaved(20261);
    const qint64 main = addStock("Main");
    const qint64 nails = addProduct("Nails");
    setStockLevel(main, nails, 3);

    EXPECT_TRUE(post(at(2026, 2, 20)));
    EXPECT_EQ(lastPeriodSaved(), 20261);
    EXPECT_EQ(count("stock_history"), 0);

    NotificationLog log;
    EXPECT_TRUE(post(at(2026, 3, 2)));
    EXPECT_EQ(lastPeriodSaved(), 20262);
    ASSERT_EQ(count("stock_history"), 1);
    EXPECT_EQ(connector.freeSQL<StockHistory>().front()->date(), at(2026, 3, 1, 0).toSecsSinceEpoch());
    EXPECT_EQ(log.names.mid(0, 2),
              (QStringList{"PropertiesChangedNotification", "BalanceChangedNotification"}));
    EXPECT_EQ(log.objects.mid(0, 2), (QList<QObject *>{&inputs.mainWindow, &inputs.mainWindow}));
    EXPECT_FALSE(post(at(2026, 2, 27)));
}

TEST_F(DateCheck, ClosingUndoneWithThePostingThatStartedIt)
{
    setLastPeriodSaved(20261);
    auto spending = moneyDocument(DocType::MoneyToExpend, 5000, at(2026, 3, 2));
    spending->settAccountFrom(connector.get<Account>(cash).release());
    EXPECT_FALSE(confirm(*spending));
    EXPECT_EQ(lastPeriodSaved(), 20261);
}

// A closing that cannot read the stock levels it snapshots fails, and the posting says why.
TEST_F(DateCheck, ClosingWithoutItsStockLevelsRefusesThePosting)
{
    setStockLevel(addStock("Main"), addProduct("Nails"), 110);
    setLastPeriodSaved(20261);
    execSql("DROP TABLE stock_row");
    EXPECT_FALSE(post(at(2026, 3, 2)));
    EXPECT_EQ(alert(),
              "Last report period must be closed before we can proceed document with date from later "
              "period. But we can't now close it for unknown reason!\n"
              "The project file cannot be written: no such table: stock_row\n");
    EXPECT_EQ(lastPeriodSaved(), 20261);
    EXPECT_EQ(count("stock_history"), 0);
}

TEST_F(DateCheck, FailedClosingShowsTheFamilysText)
{
    setLastPeriodSaved(20261);
    failWrites("params", "UPDATE");
    EXPECT_FALSE(post(at(2026, 3, 2)));
    EXPECT_EQ(alert(),
              "Last report period must be closed before we can proceed document with date from later "
              "period. But we can't now close it for unknown reason!\n"
              "The project file cannot be written: refused\n");
    auto addition = productDocument(DocType::AddProduct, at(2026, 3, 2));
    inputs.alerts.clear();
    EXPECT_FALSE(confirm(*addition));
    EXPECT_EQ(alert(),
              "Last report period must be closed before we can proceed document with date from later "
              "period. But we can't close it now for unknown reason!\n"
              "The project file cannot be written: refused\n");
}

namespace {

const char *const la = "America/Los_Angeles";
const char *const sydney = "Australia/Sydney";
const char *const berlin = "Europe/Berlin";

// A wall time of 2026 in one zone.
struct Wall
{
    const char *zone;
    int month, day, hour, minute;

    QDateTime instant() const
    {
        return QDateTime(QDate(2026, month, day), QTime(hour, minute), QTimeZone(zone));
    }
};

// November closed at `closedAt`, the file opened at `openedAt`; the two dates are wall times of
// the zone opened in.
struct Trip
{
    const char *what;
    Wall closedAt, openedAt, inClosedMonth, afterIt;
};

// 1 Dec 15:00 in Sydney is 30 Nov 20:00 in Los Angeles: still November there. November ended in
// Sydney at 30 Nov 05:00 in Los Angeles.
const Trip trips[] = {
    {"LosAngelesToSydney",
     {la, 12, 1, 0, 10},
     {sydney, 12, 2, 12, 0},
     {sydney, 12, 1, 15, 0},
     {sydney, 12, 1, 19, 30}},
    {"SydneyToLosAngeles",
     {sydney, 12, 1, 9, 0},
     {la, 11, 30, 14, 0},
     {la, 11, 30, 4, 30},
     {la, 11, 30, 13, 30}},
};

// With stock the closing's snapshot holds its levels; without any, it is one empty row.
using TripCase = std::tuple<Trip, bool>;

void PrintTo(const Trip &trip, std::ostream *out)
{
    *out << trip.what;
}

} // namespace

// A month closed in one time zone and the file opened in another: the closed month ends at the
// instant it ended where it was closed.
class ClosedMonthZone : public DateCheck
{
protected:
    void runAt(const QDateTime &now) { inputs.fixedClock = FixedPeriodClock(now, now.timeZone()); }

    void closeAt(const QDateTime &now)
    {
        runAt(now);
        auto params = connector.get<Params>(1);
        ASSERT_TRUE(MonthClosing(store, inputs.fixedClock)
                        .closePeriod(Period::getMonthStartFromDate(now, inputs.fixedClock), *params));
        ASSERT_EQ(lastPeriodSaved(), 202611);
    }
};

class ClosedMonthTrip : public ClosedMonthZone, public ::testing::WithParamInterface<TripCase>
{
};

TEST_P(ClosedMonthTrip, TheClosedMonthEndsWhereItWasClosed)
{
    const auto &[trip, withStock] = GetParam();
    setLastPeriodSaved(202610);
    if (withStock)
        setStockLevel(addStock("Main"), addProduct("Nails"), 110);
    closeAt(trip.closedAt.instant());
    runAt(trip.openedAt.instant());

    EXPECT_FALSE(post(trip.inClosedMonth.instant()));
    EXPECT_EQ(alert(), "You are trying to confirm document with date from closed period!\n");
    EXPECT_TRUE(post(trip.afterIt.instant())) << alert().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Zones, ClosedMonthTrip,
                         ::testing::Combine(::testing::ValuesIn(trips), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<TripCase> &named) {
                             return std::string(std::get<0>(named.param).what) +
                                    (std::get<1>(named.param) ? "" : "WithNoStock");
                         });

// November closed in one zone and the file opened in another or the same: the month is closed
// to its last second as it ended where it was closed, and open from the instant it ended.
TEST_F(ClosedMonthZone, TheClosedMonthIsClosedToItsLastSecond)
{
    const struct
    {
        const char *closedIn, *openedIn;
    } cases[] = {{la, la}, {sydney, sydney}, {berlin, berlin}, {la, sydney}, {sydney, la}, {berlin, la}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.closedIn) + " opened in " + c.openedIn);
        execSql("DELETE FROM money_doc");
        execSql("DELETE FROM stock_history");
        setLastPeriodSaved(202610);
        closeAt(Wall{c.closedIn, 12, 1, 9, 0}.instant());
        const QDateTime ended = Wall{c.closedIn, 12, 1, 0, 0}.instant();
        runAt(Wall{c.openedIn, 12, 2, 12, 0}.instant());

        EXPECT_FALSE(post(ended.addSecs(-1)));
        EXPECT_EQ(alert(), "You are trying to confirm document with date from closed period!\n");
        EXPECT_TRUE(post(ended)) << alert().toStdString();
    }
}

// A file whose last closing left no snapshot (closed before closings always left one): its
// closed month ends at the mark's month end in the zone the program runs in now. A snapshot of
// an earlier month is not taken for it.
TEST_F(ClosedMonthZone, AMarkWithoutItsSnapshotEndsInTheZoneOfNow)
{
    StockHistory october;
    october.setDate(Wall{la, 11, 1, 0, 0}.instant().toSecsSinceEpoch());
    ASSERT_EQ(connector.insert(october), 1);
    setLastPeriodSaved(202611);
    runAt(Wall{sydney, 12, 2, 12, 0}.instant());

    EXPECT_FALSE(post(Wall{sydney, 11, 30, 23, 30}.instant()));
    EXPECT_EQ(alert(), "You are trying to confirm document with date from closed period!\n");
    EXPECT_TRUE(post(Wall{sydney, 12, 1, 0, 30}.instant())) << alert().toStdString();
}

// Havana's clocks go back from 01:00 to 00:00 on 1 November 2026: October, closed in November, ends
// at the first midnight, where its snapshot is dated, so a document at 00:30 the first time round is
// November's and posts, and the last second before it stays closed.
TEST_F(ClosedMonthZone, AMonthEndsAtTheFirstOfTwoMidnights)
{
    const QTimeZone havana("America/Havana");
    const QDateTime firstMidnight = QDateTime(QDate(2026, 11, 1), QTime(4, 0), Qt::UTC).toTimeZone(havana);
    ASSERT_EQ(firstMidnight.time(), QTime(0, 0));
    setLastPeriodSaved(202609);
    setStockLevel(addStock("Main"), addProduct("Nails"), 110);
    runAt(QDateTime(QDate(2026, 11, 3), QTime(9, 0), havana));
    auto params = connector.get<Params>(1);
    ASSERT_TRUE(MonthClosing(store, inputs.fixedClock)
                    .closePeriod(Period::getMonthStartFromDate(inputs.fixedClock.now(), inputs.fixedClock),
                                 *params));
    ASSERT_EQ(lastPeriodSaved(), 202610);
    const auto snapshot = connector.freeSQL<StockHistory>();
    ASSERT_FALSE(snapshot.empty());
    EXPECT_EQ(snapshot.front()->date(), firstMidnight.toSecsSinceEpoch());

    EXPECT_FALSE(post(firstMidnight.addSecs(-1)));
    EXPECT_EQ(alert(), "You are trying to confirm document with date from closed period!\n");
    EXPECT_TRUE(post(firstMidnight.addSecs(1800))) << alert().toStdString();
}
