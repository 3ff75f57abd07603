#include "MonthClosing.h"
#include "Params.h"
#include "Period.h"
#include "PostingFixture.h"
#include "Property.h"
#include "StockHistory.h"

#include <QTimeZone>

class MonthClosingFixture : public PostingFixture
{
protected:
    double currentCost(qint64 id) { return connector.get<Property>(id)->currentCost(); }

    bool close(const QDateTime &now)
    {
        inputs.fixedClock.setNow(now);
        MonthClosing closing(store, inputs.fixedClock, &inputs.mainWindow);
        auto params = connector.get<Params>(1);
        const bool closed =
            closing.closePeriod(Period::getMonthStartFromDate(now, inputs.fixedClock), *params);
        EXPECT_EQ(params->lastPeriodSaved(), lastPeriodSaved());
        return closed;
    }
};

TEST_F(MonthClosingFixture, ClosingSnapshotsStockDepreciatesAndMarksTheMonth)
{
    const qint64 main = addStock("Main");
    const qint64 nails = addProduct("Nails");
    setStockLevel(main, nails, 7, 2);
    const qint64 van = addDepreciatedAsset("Van", 1200, 1200, 12);
    const qint64 sold = addDepreciatedAsset("Sold", 1200, 1200, 12, 1);
    const qint64 almostDone = addDepreciatedAsset("Almost done", 1200, 150, 12);
    setLastPeriodSaved(202512);
    NotificationLog log;

    ASSERT_TRUE(close(at(2026, 3, 15)));
    EXPECT_EQ(lastPeriodSaved(), 20262);
    // Two months behind: two rounds.
    EXPECT_EQ(currentCost(van), 1000);
    EXPECT_EQ(currentCost(sold), 1200);
    EXPECT_EQ(currentCost(almostDone), 0);
    auto history = connector.freeSQL<StockHistory>();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history.front()->date(), at(2026, 3, 1, 0).toSecsSinceEpoch());
    EXPECT_EQ(history.front()->amount(), 7);
    EXPECT_EQ(history.front()->amountReserved(), 2);
    EXPECT_EQ(log.names, (QStringList{"PropertiesChangedNotification", "BalanceChangedNotification"}));

    // Found closed when it comes to it: nothing more happens.
    ASSERT_TRUE(close(at(2026, 3, 20)));
    EXPECT_EQ(currentCost(van), 1000);
    EXPECT_EQ(count("stock_history"), 1);
}

TEST_F(MonthClosingFixture, NewProjectAndDecemberCloseOneRound)
{
    const qint64 van = addDepreciatedAsset("Van", 1200, 1200, 12);
    setLastPeriodSaved(0);
    ASSERT_TRUE(close(at(2026, 3, 15)));
    EXPECT_EQ(currentCost(van), 1100);

    // In January the last month is December: the November mark leaves it open.
    setLastPeriodSaved(202611);
    ASSERT_TRUE(close(at(2027, 1, 10)));
    EXPECT_EQ(lastPeriodSaved(), 202612);
    EXPECT_EQ(currentCost(van), 1000);
}

TEST_F(MonthClosingFixture, FailedClosingLeavesEverythingAsItWas)
{
    const qint64 main = addStock("Main");
    setStockLevel(main, addProduct("Nails"), 7);
    const qint64 van = addDepreciatedAsset("Van", 1200, 1200, 12);
    setLastPeriodSaved(20261);
    failWrites("params", "UPDATE");
    NotificationLog log;
    EXPECT_FALSE(close(at(2026, 3, 15)));
    EXPECT_EQ(lastPeriodSaved(), 20261);
    EXPECT_EQ(currentCost(van), 1200);
    EXPECT_EQ(count("stock_history"), 0);
    EXPECT_TRUE(log.names.isEmpty());
}

TEST_F(MonthClosingFixture, StartUpDecidesOnTheSheetAndTheRates)
{
    struct Case
    {
        qint64 mark;
        QDateTime now;
        qint64 lastUpdate;
        bool offer;
        bool refresh;
    };
    const Case cases[] = {
        {20262, at(2026, 3, 15), 0, false, true},
        {20261, at(2026, 3, 15), at(2026, 3, 15, 8).toSecsSinceEpoch(), true, false},
        {202611, at(2027, 1, 1), at(2026, 12, 31, 23).toSecsSinceEpoch(), true, true},
        {202612, at(2027, 1, 1), 0, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mark);
        auto params = connector.get<Params>(1);
        params->setLastPeriodSaved(c.mark);
        params->setLastCurrencyUpdate(c.lastUpdate);
        connector.update(*params);
        inputs.fixedClock.setNow(c.now);
        MonthClosing closing(store, inputs.fixedClock);
        MonthClosing::Decision decision = closing.checkPeriod();
        ASSERT_TRUE(decision.params);
        EXPECT_EQ(decision.offerClosing, c.offer);
        EXPECT_EQ(decision.refreshRates, c.refresh);
        EXPECT_EQ(decision.monthStart, Period::getMonthStartFromDate(c.now, inputs.fixedClock));
        EXPECT_TRUE(closing.answerPrompt(false, decision));
        EXPECT_EQ(lastPeriodSaved(), c.mark);
    }
    auto decision = MonthClosing(store, inputs.fixedClock).checkPeriod();
    ASSERT_TRUE(decision.params);
    setLastPeriodSaved(202611);
    decision.params->setLastPeriodSaved(202611);
    EXPECT_TRUE(MonthClosing(store, inputs.fixedClock).answerPrompt(true, decision));
    EXPECT_EQ(lastPeriodSaved(), 202612);

    execSql("DELETE FROM params");
    EXPECT_FALSE(MonthClosing(store, inputs.fixedClock).checkPeriod().params);
}

// A refused snapshot row or asset update fails the closing as a refused mark does.
TEST_F(MonthClosingFixture, RefusedSnapshotOrDepreciationUndoesTheClosing)
{
    const qint64 main = addStock("Main");
    setStockLevel(main, addProduct("Nails"), 7);
    setStockLevel(main, addProduct("Screws"), 3);
    const qint64 van = addDepreciatedAsset("Van", 1200, 1200, 12);
    for (const auto &[table, operation] : {std::pair<QString, QString>{"stock_history", "INSERT"},
                                           std::pair<QString, QString>{"property", "UPDATE"}}) {
        SCOPED_TRACE(table.toStdString());
        setLastPeriodSaved(20261);
        failWrites(table, operation);
        NotificationLog log;
        EXPECT_FALSE(close(at(2026, 3, 15)));
        allowWrites(table, operation);
        EXPECT_EQ(lastPeriodSaved(), 20261);
        EXPECT_EQ(currentCost(van), 1200);
        EXPECT_EQ(count("stock_history"), 0);
        EXPECT_TRUE(log.names.isEmpty());
    }
}

// The sheet shown before midnight and answered after it closes the month it asked about: the
// snapshot is dated at the end of the month the mark names, in the zone it was closed in. The
// month that ended meanwhile is offered next, and closes at its own end.
TEST_F(MonthClosingFixture, ASheetAnsweredAfterMidnightClosesTheMonthItAskedAbout)
{
    for (const char *name : {"America/Los_Angeles", "Australia/Sydney"}) {
        SCOPED_TRACE(name);
        const QTimeZone zone(name);
        const auto wall = [&zone](int month, int day, int hour, int minute) {
            return QDateTime(QDate(2026, month, day), QTime(hour, minute), zone);
        };
        execSql("DELETE FROM stock_history");
        setLastPeriodSaved(202609);
        inputs.fixedClock = FixedPeriodClock(wall(11, 30, 23, 50), zone);
        MonthClosing closing(store, inputs.fixedClock);
        MonthClosing::Decision asked = closing.checkPeriod();
        ASSERT_TRUE(asked.offerClosing);
        inputs.fixedClock.setNow(wall(12, 1, 0, 5));
        ASSERT_TRUE(closing.answerPrompt(true, asked));
        EXPECT_EQ(lastPeriodSaved(), 202610);
        auto snapshot = connector.freeSQL<StockHistory>();
        ASSERT_EQ(snapshot.size(), 1u);
        EXPECT_EQ(snapshot.front()->date(), wall(11, 1, 0, 0).toSecsSinceEpoch());

        MonthClosing::Decision next = closing.checkPeriod();
        ASSERT_TRUE(next.offerClosing);
        ASSERT_TRUE(closing.answerPrompt(true, next));
        EXPECT_EQ(lastPeriodSaved(), 202611);
        snapshot = connector.freeSQL<StockHistory>("ORDER BY date");
        ASSERT_EQ(snapshot.size(), 2u);
        EXPECT_EQ(snapshot.back()->date(), wall(12, 1, 0, 0).toSecsSinceEpoch());
    }
}

// A closing that cannot read the stock levels it copies (their table gone, or not the table the
// program made) refuses in the words of its cause and marks nothing.
TEST_F(MonthClosingFixture, UnreadableStockLevelsRefuseTheClosing)
{
    const qint64 main = addStock("Main");
    setStockLevel(main, addProduct("Nails"), 110);
    const qint64 van = addDepreciatedAsset("Van", 1200, 1200, 12);
    const struct
    {
        const char *damage, *cause, *mend;
    } cases[] = {
        {"ALTER TABLE stock_row RENAME COLUMN amount TO quantity",
         "The project file is damaged or unfamiliar: no such column: amount",
         "ALTER TABLE stock_row RENAME COLUMN quantity TO amount"},
        {"DROP TABLE stock_row", "The project file cannot be written: no such table: stock_row", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.damage);
        setLastPeriodSaved(20261);
        execSql(c.damage);
        NotificationLog log;
        EXPECT_FALSE(close(at(2026, 3, 15)));
        EXPECT_EQ(connector.writeFailureText(), c.cause);
        EXPECT_EQ(lastPeriodSaved(), 20261);
        EXPECT_EQ(count("stock_history"), 0);
        EXPECT_EQ(currentCost(van), 1200);
        EXPECT_TRUE(log.names.isEmpty());
        if (*c.mend)
            execSql(c.mend);
    }
}
