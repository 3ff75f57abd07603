#include "DueDate.h"

#include <QTimeZone>

#include <gtest/gtest.h>

// Calendar days of the clock's zone, whatever zone the date comes in: across both clock
// changes of Berlin the time of day stays, and a date late in the UTC evening is already the
// next day there.
TEST(DueDate, CountsCalendarDaysOfTheClocksZone)
{
    const QTimeZone berlin("Europe/Berlin");
    const auto local = [&berlin](int month, int day, int hour) {
        return QDateTime(QDate(2026, month, day), QTime(hour, 0), berlin);
    };
    const struct
    {
        QDateTime date;
        qint64 days;
        QDateTime due;
    } cases[] = {
        {local(3, 20, 12), 10, local(3, 30, 12)},   // spring forward: 239 hours
        {local(10, 20, 12), 10, local(10, 30, 12)}, // fall back: 241 hours
        {local(3, 15, 12), 0, local(3, 15, 12)},
        {QDateTime(QDate(2026, 3, 14), QTime(23, 30), QTimeZone::utc()), 1, local(3, 16, 0).addSecs(30 * 60)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(DueDate::after(c.date, c.days, berlin), c.due);
        EXPECT_EQ(DueDate::daysAfter(c.date, c.due, berlin), c.days);
    }
}

// A due date not after the date, or none at all, gives no deferment back.
TEST(DueDate, NoDefermentWithoutALaterDueDate)
{
    const QTimeZone berlin("Europe/Berlin");
    const QDateTime date(QDate(2026, 3, 15), QTime(12, 0), berlin);
    EXPECT_EQ(DueDate::daysAfter(date, date.addDays(-3), berlin), 0);
    EXPECT_EQ(DueDate::daysAfter(date, date, berlin), 0);
    EXPECT_EQ(DueDate::daysAfter(date, QDateTime(), berlin), 0);
    EXPECT_EQ(DueDate::daysAfter(QDateTime(), date, berlin), 0);
}
