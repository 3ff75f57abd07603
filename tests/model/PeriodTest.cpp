#include "Period.h"

#include <Params.h>
#include <ReportPeriod.h>
#include <WithTzVariable.h>

#include <gtest/gtest.h>

namespace {

const QTimeZone berlin("Europe/Berlin");

QDateTime at(int y, int m, int d, int h = 12, int min = 0, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s), berlin);
}

FixedPeriodClock clockAt(int y, int m, int d)
{
    return FixedPeriodClock(at(y, m, d), berlin);
}

} // namespace

TEST(Period, ReportPeriodStartFollowsMonthQuarterAndYear)
{
    const FixedPeriodClock clock = clockAt(2016, 6, 1);
    struct Case
    {
        QDateTime date;
        int period;
        QDate expected;
    };
    const Case cases[] = {
        {at(2016, 5, 15, 15, 30), Period::Quarter, QDate(2016, 4, 1)},
        {at(2016, 3, 3), Period::Quarter, QDate(2016, 1, 1)},
        {at(2016, 9, 30, 23, 59, 59), Period::Quarter, QDate(2016, 7, 1)},
        {at(2016, 12, 31), Period::Quarter, QDate(2016, 10, 1)},
        {at(2016, 8, 17), Period::Year, QDate(2016, 1, 1)},
        {at(2016, 8, 17), Period::Month, QDate(2016, 8, 1)},
        {at(2016, 8, 17), 0, QDate(2016, 8, 1)},
        {at(2016, 8, 17), 7, QDate(2016, 8, 1)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString() + " period " + std::to_string(c.period));
        EXPECT_EQ(Period::getStartPeriodDateFromDate(c.date, c.period, clock),
                  at(c.expected.year(), c.expected.month(), c.expected.day(), 0));
    }
    EXPECT_EQ(Period::getMonthStartFromDate(at(2016, 8, 17), clock), at(2016, 8, 1, 0));
}

TEST(Period, NormalizedDateEndsAtNextCalendarMidnight)
{
    const FixedPeriodClock clock = clockAt(2016, 6, 1);
    EXPECT_EQ(Period::getNormalizedDate(at(2016, 3, 10, 15, 30), true, clock), at(2016, 3, 10, 0));
    EXPECT_EQ(Period::getNormalizedDate(at(2016, 3, 10, 15, 30), false, clock), at(2016, 3, 11, 0));
    // The clocks go forward on 27 March 2016: the day is 23 hours long, yet it ends at midnight.
    EXPECT_EQ(Period::getNormalizedDate(at(2016, 3, 27, 15, 30), false, clock), at(2016, 3, 28, 0));
    EXPECT_EQ(Period::clearDate(at(2016, 3, 27, 0), clock),
              Period::clearDate(at(2016, 3, 27, 23, 59, 59), clock));
    EXPECT_EQ(Period::clearDate(at(2016, 3, 11, 5), clock) - Period::clearDate(at(2016, 3, 10, 20), clock),
              86400.0);
    EXPECT_EQ(Period::clearDate(at(2016, 3, 28, 5), clock) - Period::clearDate(at(2016, 3, 27, 20), clock),
              82800.0);
}

TEST(Period, LastMonthAndItsMark)
{
    EXPECT_EQ(Period::getLastComponents(clockAt(2016, 3, 1)), QDate(2016, 2, 29));
    EXPECT_EQ(Period::getPeriodToSave(clockAt(2016, 3, 31)), 20162);
    EXPECT_EQ(Period::getPeriodToSave(clockAt(2016, 11, 15)), 201610);
    EXPECT_EQ(Period::getPeriodToSave(clockAt(2017, 1, 1)), 201612);
}

TEST(Period, LastSecondOfMarkedMonth)
{
    const FixedPeriodClock clock = clockAt(2016, 6, 1);
    EXPECT_EQ(Period::timeIntervalFromInt(20162, clock), at(2016, 2, 29, 23, 59, 59).toSecsSinceEpoch());
    EXPECT_EQ(Period::timeIntervalFromInt(201512, clock), at(2015, 12, 31, 23, 59, 59).toSecsSinceEpoch());
    EXPECT_EQ(Period::timeIntervalFromInt(20153, clock), at(2015, 3, 31, 23, 59, 59).toSecsSinceEpoch());
    EXPECT_EQ(Period::timeIntervalFromInt(0, clock), 0);
    EXPECT_EQ(Period::timeIntervalFromInt(-201512, clock), 0);
    EXPECT_EQ(Period::timeIntervalFromInt(201513, clock), 0);
}

// December is month 12 and years count, so a mark a year behind is never taken for closed.
TEST(Period, LastPeriodSavedComparesMonthIndexes)
{
    struct Case
    {
        QDate today;
        qint64 mark;
        bool closed;
        int behind;
    };
    const Case cases[] = {
        {QDate(2016, 3, 10), 20162, true, 0},   {QDate(2016, 3, 10), 20161, false, 1},
        {QDate(2016, 3, 10), 201512, false, 2}, {QDate(2016, 1, 10), 201512, true, 0},
        {QDate(2016, 1, 10), 201511, false, 1}, {QDate(2016, 1, 10), 201501, false, 11},
        {QDate(2015, 4, 10), 20153, true, 0},   {QDate(2015, 5, 10), 20153, false, 1},
        {QDate(2015, 5, 10), 20155, true, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.mark) + " on " + c.today.toString(Qt::ISODate).toStdString());
        int behind = 99;
        EXPECT_EQ(Period::isLastPeriodSaved(c.mark, &behind,
                                            clockAt(c.today.year(), c.today.month(), c.today.day())),
                  c.closed);
        EXPECT_EQ(behind, c.behind);
    }
    int untouched = 7;
    EXPECT_FALSE(Period::isLastPeriodSaved(0, &untouched, clockAt(2016, 3, 10)));
    EXPECT_EQ(untouched, 7);
    EXPECT_TRUE(Period::isLastPeriodSaved(20162, nullptr, clockAt(2016, 3, 10)));
}

TEST(Period, DepreciationRoundsAreAtLeastOne)
{
    EXPECT_EQ(Period::depreciationRounds(0, clockAt(2015, 5, 10)), 1);
    EXPECT_EQ(Period::depreciationRounds(20153, clockAt(2015, 5, 10)), 1);
    EXPECT_EQ(Period::depreciationRounds(20152, clockAt(2015, 5, 10)), 2);
    EXPECT_EQ(Period::depreciationRounds(201510, clockAt(2016, 2, 10)), 3);
    EXPECT_EQ(Period::depreciationRounds(20155, clockAt(2015, 5, 10)), 1);
}

TEST(Period, MarksSplitIntoYearAndMonth)
{
    EXPECT_EQ(Period::splitMark(20162)->month, 2);
    EXPECT_EQ(Period::splitMark(201610)->month, 10);
    EXPECT_EQ(Period::splitMark(201610)->year, 2016);
    EXPECT_FALSE(Period::splitMark(0));
    EXPECT_FALSE(Period::splitMark(2016));
    EXPECT_FALSE(Period::splitMark(20160));
    EXPECT_EQ(Period::markOf({2016, 12}), 201612);
    EXPECT_EQ(Period::markOf({2016, 2}), 20162);
}

// Where midnight comes twice (Havana on 1 November 2026 at 01:00, St John's on 28 October 1990 at
// 00:01), every day's or month's start is the first: the month's, the day's, the day after's, the
// marked month's end, and Current Period's ends; in a named zone and in local time alike.
TEST(Period, EveryDaysStartIsItsFirstMidnight)
{
    struct Case
    {
        const char *zone;
        QDate day;
        qint64 firstMidnight; // seconds since 1970
    };
    const Case cases[] = {
        {"America/Havana",
         {2026, 11, 1},
         QDateTime(QDate(2026, 11, 1), QTime(4, 0), Qt::UTC).toSecsSinceEpoch()},
        {"America/St_Johns",
         {1990, 10, 28},
         QDateTime(QDate(1990, 10, 28), QTime(2, 30), Qt::UTC).toSecsSinceEpoch()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.zone);
        const WithTzVariable local(c.zone);
        const QDateTime justAfter = QDateTime::fromSecsSinceEpoch(c.firstMidnight + 30);
        const QDateTime dayBefore = QDateTime::fromSecsSinceEpoch(c.firstMidnight - 12 * 3600);
        const QDateTime laterThatMonth = QDateTime::fromSecsSinceEpoch(c.firstMidnight + 3 * 86400);
        const qint64 monthStart =
            c.day.day() == 1
                ? c.firstMidnight
                : ClockZone().startOfDay(QDate(c.day.year(), c.day.month(), 1)).toSecsSinceEpoch();
        for (const ClockZone &zone : {ClockZone(QTimeZone(c.zone)), ClockZone()}) {
            const FixedPeriodClock clock(justAfter, zone);
            EXPECT_EQ(Period::startOfDay(c.day, clock).toSecsSinceEpoch(), c.firstMidnight);
            EXPECT_EQ(Period::getNormalizedDate(justAfter, true, clock).toSecsSinceEpoch(), c.firstMidnight);
            EXPECT_EQ(Period::getNormalizedDate(dayBefore, false, clock).toSecsSinceEpoch(), c.firstMidnight);
            EXPECT_EQ(Period::clearDate(justAfter, clock), double(c.firstMidnight));
            EXPECT_EQ(Period::getMonthStartFromDate(laterThatMonth, clock).toSecsSinceEpoch(), monthStart);
            EXPECT_EQ(ReportPeriod::today(clock).firstSecond(), c.firstMidnight);
            EXPECT_EQ(ReportPeriod::currentMonth(clock).firstSecond(), monthStart);
            const FixedPeriodClock dayBeforeClock(dayBefore, zone);
            EXPECT_EQ(ReportPeriod::today(dayBeforeClock).endSecond(), c.firstMidnight);
            if (c.day.day() == 1) {
                Params params;
                params.setReportPeriod(Period::Month);
                EXPECT_EQ(ReportPeriod::current(params, FixedPeriodClock(laterThatMonth, zone)).firstSecond(),
                          c.firstMidnight);
                const qint64 markBefore = Period::markOf({dayBefore.date().year(), dayBefore.date().month()});
                EXPECT_EQ(Period::timeIntervalFromInt(markBefore, clock), c.firstMidnight - 1);
            }
        }
    }
}
