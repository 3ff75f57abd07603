#include <ClockZone.h>
#include <ConvertOn.h>
#include <DateField.h>
#include <PeriodBar.h>
#include <PeriodClock.h>
#include <ReportPeriod.h>
#include <WithTzVariable.h>
#include <ZoneDays.h>

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QTimeZone>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

// Where the clocks went back over midnight, the day before ends as the day begins on every road
// a period's ends come by, whatever day the C library converted a moment of last: Qt's local time
// works a wall time's instant out again from the C library's previous conversion, and where the
// clocks kept their daylight-saving flag (Chita on 26 October 2014, Casey on 5 March 2010) a
// midnight shown twice would read as either.
namespace {

using Kind = DateSections::Kind;

const QString dayOnly = QStringLiteral("dd.MM.yyyy");
const QDate tzDataFrom(1990, 1, 1), tzDataTo(2038, 1, 1);

void typeOnto(DateField &field, const QDate &day)
{
    field.setFocus(Qt::TabFocusReason);
    QTest::keyClicks(&field, day.toString(dayOnly));
    field.takePendingEdit();
}

// A day step onto the day from the one beside it in its month.
void stepOnto(DateField &field, const QDate &day)
{
    const bool up = day.day() > 1;
    field.setDate(day.addDays(up ? -1 : 1));
    field.setFocus(Qt::TabFocusReason);
    field.setCurrentSection(Kind::Day);
    QTest::keyClick(&field, up ? Qt::Key_Up : Qt::Key_Down);
    field.takePendingEdit();
}

// A day's period, from its start to the next day's, as the road makes it in a report's bar.
using Road = std::function<ReportPeriod(PeriodBar &, const QDate &)>;

ReportPeriod byFields(PeriodBar &bar, const QDate &day, void (*onto)(DateField &, const QDate &))
{
    onto(*bar.dateFrom(), day);
    onto(*bar.dateTo(), day.addDays(1));
    return bar.period();
}

const std::pair<const char *, Road> roads[] = {
    {"typed", [](PeriodBar &bar, const QDate &day) { return byFields(bar, day, typeOnto); }},
    {"stepped", [](PeriodBar &bar, const QDate &day) { return byFields(bar, day, stepOnto); }},
    {"set from code",
     [](PeriodBar &bar, const QDate &day) {
         return byFields(bar, day, [](DateField &field, const QDate &on) { field.setDate(on); });
     }},
    {"Current Period",
     [](PeriodBar &bar, const QDate &day) {
         const FixedPeriodClock clock(ClockZone().at(day, QTime(12, 0)), ClockZone());
         bar.setCurrentPeriodSource([&clock] { return ReportPeriod::today(clock); });
         bar.setCurrentPeriod();
         bar.setCurrentPeriodSource({});
         return bar.period();
     }},
};

// A bar of two date fields showing no time, shown and active so keys reach them.
class DayBar
{
public:
    DayBar()
    {
        for (DateField *field : {m_bar.dateFrom(), m_bar.dateTo()})
            field->setDisplayFormat(dayOnly);
        m_bar.show();
        QApplication::setActiveWindow(&m_bar);
    }
    PeriodBar &bar() { return m_bar; }

private:
    PeriodBar m_bar;
};

// What is astray on the day in the zone the C library is in, each day's period made and read after
// converting a moment of that day, in both orders: the day before's end against the day's start,
// the roads' starts against each other, and a document at each quarter hour of the day's first
// three (the first midnight on), which the day holds and the day before does not.
QStringList astrayOn(DayBar &bar, const QTimeZone &named, const QDate &day)
{
    const QDate before = day.addDays(-1);
    const QString where = QString::fromLatin1(named.id()) + QLatin1Char(' ') + day.toString(Qt::ISODate);
    QStringList astray;
    std::optional<qint64> start;
    for (const auto &[road, make] : roads) {
        for (const auto &[first, second] : {std::pair{before, day}, std::pair{day, before}}) {
            const QString trace =
                where +
                QStringLiteral(" %1, %2 first: ").arg(QString::fromLatin1(road), first.toString(Qt::ISODate));
            ReportPeriod made[2];
            for (const QDate &converted : {first, second}) {
                convertOn(converted);
                made[converted == day] = make(bar.bar(), converted);
            }
            convertOn(before);
            const qint64 ends = made[0].endSecond();
            convertOn(day);
            const qint64 begins = made[1].firstSecond();
            if (ends != begins)
                astray << trace + QStringLiteral("the day before ends at %1, the day begins at %2")
                                      .arg(ends)
                                      .arg(begins);
            if (start && *start != begins)
                astray << trace + QStringLiteral("the day begins at %1, on another road at %2")
                                      .arg(begins)
                                      .arg(*start);
            start = begins;
            const qint64 firstMidnight = ZoneDays::firstMoment(named, day).toSecsSinceEpoch();
            for (qint64 document = firstMidnight; document < firstMidnight + 3 * 3600; document += 900) {
                convertOn(before);
                const bool inBefore = made[0].holds(document);
                convertOn(day);
                if (inBefore || !made[1].holds(document))
                    astray << trace + QStringLiteral("a document at %1 in the day before: %2, in the day: %3")
                                          .arg(document)
                                          .arg(inBefore)
                                          .arg(made[1].holds(document));
            }
        }
    }
    return astray;
}

} // namespace

// Chita, whose clocks went back from 02:00 to 00:00 on 26 October 2014 keeping their flag.
TEST(AdjacentDays, MeetInChitaOnEveryRoadWhateverWasConvertedBefore)
{
    const WithTzVariable chita("Asia/Chita");
    DayBar bar;
    const QStringList astray = astrayOn(bar, QTimeZone("Asia/Chita"), QDate(2014, 10, 26));
    EXPECT_TRUE(astray.isEmpty()) << astray.size() << " astray:\n"
                                  << astray.mid(0, 20).join(QLatin1Char('\n')).toStdString();
}

// Every day of the tz data whose midnight the clocks repeated, in every zone.
TEST(AdjacentDays, MeetOnEveryDayWhoseMidnightCameTwice)
{
    DayBar bar;
    QStringList astray;
    int days = 0;
    for (const QByteArray &zoneId : ZoneDays::zonesWithJumpedMidnights(tzDataFrom, tzDataTo)) {
        const QTimeZone named(zoneId);
        const WithTzVariable local(zoneId);
        for (const ZoneDays::JumpedMidnight &jumped :
             ZoneDays::jumpedMidnights(named, tzDataFrom, tzDataTo)) {
            if (!jumped.repeated)
                continue;
            ++days;
            astray += astrayOn(bar, named, jumped.day);
        }
    }
    EXPECT_GE(days, 100) << "the tz data looks incomplete";
    EXPECT_TRUE(astray.isEmpty()) << astray.size() << " astray, among them:\n"
                                  << astray.mid(0, 20).join(QLatin1Char('\n')).toStdString();
}

// A moment in the hours the clocks show twice, as the program's clock reads it or a document's field
// holds it, stays the instant it was, whatever day the C library converted a moment of since.
TEST(AdjacentDays, AMomentShownTwiceKeepsItsInstant)
{
    const WithTzVariable chita("Asia/Chita");
    const QDate before(2014, 10, 25), day(2014, 10, 26);
    QWidget window;
    auto *field = new DateField(&window);
    field->setDisplayFormat(QStringLiteral("dd.MM.yyyy HH:mm"));
    // 00:15 and 01:30 as the clocks showed them first (UTC+10) and again (UTC+8).
    const QDateTime firstMidnight(QDate(2014, 10, 25), QTime(14, 0), Qt::UTC);
    for (const qint64 afterMidnight : {15 * 60, 90 * 60, 2 * 3600 + 15 * 60, 3 * 3600 + 30 * 60}) {
        const QDateTime moment = firstMidnight.addSecs(afterMidnight);
        SCOPED_TRACE(moment.toString(Qt::ISODate).toStdString());
        const QDateTime read = ClockZone().wallTime(moment);
        field->setDateTime(moment);
        EXPECT_EQ(read.date(), day);
        EXPECT_EQ(field->date(), day);
        for (const QDate &converted : {before, day}) {
            convertOn(converted);
            EXPECT_EQ(read.toSecsSinceEpoch(), moment.toSecsSinceEpoch());
            EXPECT_EQ(field->dateTime().toSecsSinceEpoch(), moment.toSecsSinceEpoch());
        }
    }
}
