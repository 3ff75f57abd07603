#include "CLibraryTime.h"
#include "DueDate.h"
#include "Period.h"
#include "PeriodClock.h"
#include "ZoneUnderTest.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Every form of TZ the C library reads, most of them read otherwise by Qt or not at all.
const char *const everyForm[] = {
    "UTC-5",                                    // POSIX: five hours ahead of UTC
    "UTC+5",                                    // five hours behind
    "",                                         // UTC, whatever the system's zone file
    "Europe/Berlin",                            //
    "/usr/share/zoneinfo/Australia/Sydney",     // a zone file's path
    ":/usr/share/zoneinfo/America/Los_Angeles", //
    "copy of Europe/Berlin",                    // a zone file outside a zone folder
    "copy of Australia/Sydney",                 //
    "EST5EDT,M3.2.0,M11.1.0",                   // POSIX rules of daylight saving
    "<+0530>-5:30",                             //
    "Australia/Sidney",                         // mistyped: UTC
};

// Days of a year in the zones above: the first of some months, and the days clocks change on.
const QDate days[] = {
    QDate(2026, 1, 1), QDate(2026, 3, 8),  QDate(2026, 3, 29),  QDate(2026, 4, 1),  QDate(2026, 4, 5),
    QDate(2026, 7, 1), QDate(2026, 10, 4), QDate(2026, 10, 25), QDate(2026, 11, 1), QDate(2026, 12, 1),
};

qint64 seconds(const QDateTime &date)
{
    return date.toSecsSinceEpoch();
}

QDateTime moment(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}

// What the program makes of the day, beside the C library's answer, where they differ.
QStringList differences(const QDate &day, const PeriodClock &clock)
{
    QStringList found;
    const auto compare = [&found](const char *what, qint64 program, qint64 cLibrary) {
        if (program != cLibrary)
            found << QStringLiteral("%1: %2 where the C library has %3")
                         .arg(QLatin1String(what), moment(program).toString(Qt::ISODate),
                              moment(cLibrary).toString(Qt::ISODate));
    };
    const qint64 midnight = CLibraryTime::at(day);
    const qint64 nextMidnight = CLibraryTime::at(day.addDays(1));
    compare("start of day", seconds(Period::startOfDay(day, clock)), midnight);
    for (const qint64 inDay : {midnight, midnight + 12 * 3600, nextMidnight - 1}) {
        compare("day of a moment", seconds(Period::getNormalizedDate(moment(inDay), true, clock)), midnight);
        compare("day after", seconds(Period::getNormalizedDate(moment(inDay), false, clock)), nextMidnight);
    }
    if (day.day() == 1) {
        const QDate before = day.addMonths(-1);
        compare("end of the month before",
                Period::timeIntervalFromInt(Period::markOf({before.year(), before.month()}), clock),
                midnight - 1);
    }
    // Ten calendar days later at the same time of day, across any change of the clocks.
    const qint64 due = CLibraryTime::at(day.addDays(10), 10, 30);
    compare("due date", seconds(DueDate::after(moment(CLibraryTime::at(day, 10, 30)), 10, clock.timeZone())),
            due);
    // A printed draft counts from its date field's value, in the zone that value is written in.
    const QDateTime typed(day, QTime(10, 30));
    compare("due date of a date field", seconds(DueDate::after(typed, 10, ClockZone::of(typed))), due);
    for (QString &difference : found)
        difference.prepend(day.toString(Qt::ISODate) + QLatin1Char(' '));
    return found;
}

} // namespace

// The program's days, months and due dates are the C library's local time, in which every date
// is shown and typed.
TEST(CLibraryZone, DaysMonthsAndDueDatesAreTheCLibrarys)
{
    for (const char *tz : everyForm) {
        const ZoneUnderTest zone(tz);
        QStringList found;
        for (const QDate &day : days)
            found << differences(day, PeriodClock::system());
        EXPECT_TRUE(found.isEmpty()) << "TZ=\"" << tz << "\": " << found.size()
                                     << " differences, the first:\n"
                                     << found.mid(0, 3).join(QLatin1Char('\n')).toStdString();
    }
}
