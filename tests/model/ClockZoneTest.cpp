#include "ClockZone.h"

#include <ConvertOn.h>
#include <WithTzVariable.h>
#include <ZoneDays.h>

#include <QStringList>

#include <gtest/gtest.h>

#include <random>

namespace {

const QDate tzDataFrom(1990, 1, 1);
const QDate tzDataTo(2038, 1, 1);

QString instantText(const QDateTime &moment)
{
    return moment.isValid() ? moment.toUTC().toString(Qt::ISODateWithMs) : QStringLiteral("none");
}

// Where the day's start in the zone, named and as the C library's local time, differs from the one
// its tz data gives: "zone day named|local: program's / tz data's". Local time is read after
// converting a moment of the day before and again after one of the day: where the clocks went back
// over midnight and kept their daylight-saving flag (Chita in 2014), Qt's local time would read a
// midnight shown twice as either.
QStringList startsAstray(const QByteArray &zoneId, const QList<QDate> &days)
{
    const QTimeZone named(zoneId);
    const WithTzVariable local(zoneId);
    QStringList astray;
    for (const QDate &day : days) {
        const QDateTime first = ZoneDays::firstMoment(named, day);
        const QDateTime begins[] = {ClockZone(named).startOfDay(day), ClockZone().startOfDay(day)};
        for (const QDate &converted : {day.addDays(-1), day}) {
            convertOn(converted);
            for (const QDateTime &begin : begins)
                if (begin.isValid() != first.isValid() || begin != first)
                    astray.append(QString::fromLatin1(zoneId) + " " + day.toString(Qt::ISODate) + " " +
                                  (&begin == &begins[0] ? "named" : "local") + ": " + instantText(begin) +
                                  " / " + instantText(first));
        }
    }
    return astray;
}

} // namespace

// The clocks go back over midnight at its hour's end (Havana), at 00:01 (St John's, Goose Bay and
// Moncton until 2010) or forward over it (Santiago), or skip a day whole (Samoa): the day begins at
// its earliest moment, named zone or local time alike.
TEST(ClockZone, ADayBeginsAtItsEarliestMoment)
{
    struct Case
    {
        const char *zone;
        QDate day;
        const char *begins; // UTC, or empty for a day skipped whole
    };
    const Case cases[] = {
        {"America/Havana", {2026, 11, 1}, "2026-11-01T04:00:00Z"},
        {"America/Havana", {2026, 11, 2}, "2026-11-02T05:00:00Z"},
        {"America/Havana", {2026, 3, 8}, "2026-03-08T05:00:00Z"},
        {"America/St_Johns", {1990, 10, 28}, "1990-10-28T02:30:00Z"},
        {"America/St_Johns", {2007, 11, 4}, "2007-11-04T02:30:00Z"},
        {"America/St_Johns", {2008, 11, 2}, "2008-11-02T02:30:00Z"},
        {"America/St_Johns", {2010, 11, 7}, "2010-11-07T02:30:00Z"},
        {"America/Goose_Bay", {2010, 11, 7}, "2010-11-07T03:00:00Z"},
        {"America/Moncton", {2006, 10, 29}, "2006-10-29T03:00:00Z"},
        {"America/Santiago", {2026, 9, 6}, "2026-09-06T04:00:00Z"},
        {"America/Santiago", {2026, 4, 5}, "2026-04-05T04:00:00Z"},
        {"America/Nuuk", {2026, 3, 29}, "2026-03-29T01:00:00Z"},
        {"Pacific/Apia", {2011, 12, 30}, ""},
        {"Pacific/Apia", {2011, 12, 31}, "2011-12-30T10:00:00Z"},
        {"Europe/Berlin", {2026, 10, 25}, "2026-10-24T22:00:00Z"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.day.toString(Qt::ISODate).toStdString());
        const QDateTime expected = QDateTime::fromString(QString::fromLatin1(c.begins), Qt::ISODate);
        EXPECT_EQ(instantText(ClockZone(QTimeZone(c.zone)).startOfDay(c.day)), instantText(expected));
        const WithTzVariable local(c.zone);
        const QDateTime begins = ClockZone().startOfDay(c.day);
        EXPECT_EQ(instantText(begins), instantText(expected));
        EXPECT_TRUE(!begins.isValid() || begins.timeSpec() == Qt::LocalTime);
    }
}

// In every zone of the tz data whose clocks repeated or skipped a midnight since 1990, each such day,
// the days beside it and days at random begin where the zone's transitions say.
TEST(ClockZone, EveryDayBeginsWhereTheTzDataSays)
{
    const QList<QByteArray> zones = ZoneDays::zonesWithJumpedMidnights(tzDataFrom, tzDataTo);
    ASSERT_GE(zones.size(), 50) << "the tz data looks incomplete";
    std::mt19937 random(20261101u);
    std::uniform_int_distribution<qint64> anyDay(tzDataFrom.toJulianDay(), tzDataTo.toJulianDay());
    QStringList astray;
    for (const QByteArray &zoneId : zones) {
        QList<QDate> days;
        for (const ZoneDays::JumpedMidnight &jumped :
             ZoneDays::jumpedMidnights(QTimeZone(zoneId), tzDataFrom, tzDataTo))
            days << jumped.day.addDays(-1) << jumped.day << jumped.day.addDays(1);
        for (int n = 0; n < 8; ++n)
            days << QDate::fromJulianDay(anyDay(random));
        astray += startsAstray(zoneId, days);
    }
    EXPECT_TRUE(astray.isEmpty()) << astray.size() << " days astray, among them:\n"
                                  << astray.mid(0, 20).join(QLatin1Char('\n')).toStdString();
}
