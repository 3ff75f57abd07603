#include <DateSections.h>
#include <WithTzVariable.h>

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

using Kind = DateSections::Kind;

// A wall reading, made a moment once the zone is set.
struct Wall
{
    int year, month, day, hour = 0, minute = 0;

    QDateTime moment() const { return QDateTime(QDate(year, month, day), QTime(hour, minute)); }
};

// A moment as its zone's clock reads it, with its offset; "none" where a step has nowhere to land.
std::string reading(const QDateTime &moment)
{
    if (!moment.isValid())
        return "none";
    return (moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz ")) +
            QString::number(moment.offsetFromUtc()))
        .toStdString();
}

} // namespace

// A step of the day, month, year or AM/PM lands on the day it names, or where the zone skipped that
// day the next one in the step's direction. A field that shows a time keeps it where it exists that
// day: one the clocks skip is read past the gap, or before it where the gap ends at midnight, never
// on another day. A field that shows no time holds the day's first moment, whatever it held before.
TEST(DateSections, ADateStepLandsOnTheDayItNamesAtAMomentThatExists)
{
    const QString twelveHours = QStringLiteral("M/d/yy h:mm AP");
    const QString withTime = QStringLiteral("dd.MM.yyyy HH:mm");
    const QString dayOnly = QStringLiteral("dd-MM-yy");
    const struct
    {
        const char *name;
        const char *zone;
        QString format;
        Wall from;
        Kind section;
        int steps;
        Wall to;
    } cases[] = {
        // Greenland's clocks go from 23:00 on 28 March 2026 on to midnight.
        {"day up into an evening gap",
         "America/Nuuk",
         twelveHours,
         {2026, 3, 27, 23, 30},
         Kind::Day,
         1,
         {2026, 3, 28, 22, 30}},
        {"day down into an evening gap",
         "America/Nuuk",
         twelveHours,
         {2026, 3, 29, 23, 30},
         Kind::Day,
         -1,
         {2026, 3, 28, 22, 30}},
        {"AM up to PM in an evening gap",
         "America/Nuuk",
         twelveHours,
         {2026, 3, 28, 11, 30},
         Kind::AmPm,
         1,
         {2026, 3, 28, 22, 30}},
        {"year up into an evening gap",
         "America/Scoresbysund",
         withTime,
         {2025, 3, 28, 23, 30},
         Kind::Year,
         1,
         {2026, 3, 28, 22, 30}},
        // Berlin's go from 02:00 on 29 March 2026 on to 03:00.
        {"day up into a night gap",
         "Europe/Berlin",
         withTime,
         {2026, 3, 28, 2, 30},
         Kind::Day,
         1,
         {2026, 3, 29, 3, 30}},
        // Santiago's from midnight on 6 September 2026 on to 01:00.
        {"day up onto a skipped midnight",
         "America/Santiago",
         dayOnly,
         {2026, 9, 5},
         Kind::Day,
         1,
         {2026, 9, 6, 1, 0}},
        {"day down from it", "America/Santiago", dayOnly, {2026, 9, 6, 1, 0}, Kind::Day, -1, {2026, 9, 5}},
        {"month down onto it",
         "America/Santiago",
         dayOnly,
         {2026, 10, 6},
         Kind::Month,
         -1,
         {2026, 9, 6, 1, 0}},
        {"a day set with a time",
         "America/Santiago",
         dayOnly,
         {2026, 9, 4, 13, 45},
         Kind::Day,
         1,
         {2026, 9, 5}},
        // Samoa skipped 30 December 2011 whole, Kiribati's Line Islands 31 December 1994.
        {"day down over a skipped day",
         "Pacific/Apia",
         withTime,
         {2011, 12, 31, 10, 0},
         Kind::Day,
         -1,
         {2011, 12, 29, 10, 0}},
        {"day up over it",
         "Pacific/Apia",
         withTime,
         {2011, 12, 29, 10, 0},
         Kind::Day,
         1,
         {2011, 12, 31, 10, 0}},
        {"month up onto it", "Pacific/Apia", dayOnly, {2011, 11, 30}, Kind::Month, 1, {2011, 12, 31}},
        {"year up onto a skipped day",
         "Pacific/Kiritimati",
         dayOnly,
         {1993, 12, 31},
         Kind::Year,
         1,
         {1995, 1, 1}},
        {"year down onto it", "Pacific/Kiritimati", dayOnly, {1995, 12, 31}, Kind::Year, -1, {1994, 12, 30}},
    };
    for (const auto &c : cases) {
        const WithTzVariable zone(c.zone);
        const std::optional<DateSections> sections = DateSections::of(c.format);
        ASSERT_TRUE(sections) << c.name;
        const QDateTime from = c.from.moment();
        const QDateTime to = c.to.moment();
        ASSERT_TRUE(from.isValid() && to.isValid()) << c.name;
        EXPECT_EQ(reading(sections->stepped(sections->indexOf(c.section), from, c.steps)), reading(to))
            << c.name << " in " << c.zone;
    }
}
