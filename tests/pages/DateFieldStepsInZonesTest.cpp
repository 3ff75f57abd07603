#include <CalendarPick.h>
#include <DateField.h>
#include <WithTzVariable.h>
#include <ZoneDays.h>

#include <QApplication>
#include <QStringList>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using Kind = DateSections::Kind;

const QString withTime = QStringLiteral("dd.MM.yyyy HH:mm");
const QString dayOnly = QStringLiteral("dd.MM.yyyy");

} // namespace

// One rule for every step, Up or Down on the section chosen: it moves its own section within its
// bounds and lands on the day it names, or, where the clocks skipped that day whole (Samoa's 30
// December 2011, the Line Islands' 31 December 1994), on the next day that exists in its direction,
// the time kept. A month step from January down stays at the month's bound, as a day step from the
// 1st does, in every zone.
TEST(DateFieldSteps, ADayStepMonthStepOrYearStepOntoADaySkippedWholeGoesOnInItsDirection)
{
    const struct
    {
        const char *zone;
        QString format;
        QDate day;
        Kind section;
        Qt::Key key;
        QDate landed;
    } cases[] = {
        {"Pacific/Apia", withTime, QDate(2011, 12, 31), Kind::Day, Qt::Key_Down, QDate(2011, 12, 29)},
        {"Pacific/Apia", withTime, QDate(2011, 12, 29), Kind::Day, Qt::Key_Up, QDate(2011, 12, 31)},
        {"Pacific/Apia", withTime, QDate(2011, 11, 30), Kind::Month, Qt::Key_Up, QDate(2011, 12, 31)},
        {"Pacific/Apia", dayOnly, QDate(2011, 11, 30), Kind::Month, Qt::Key_Up, QDate(2011, 12, 31)},
        {"Pacific/Apia", withTime, QDate(2012, 12, 30), Kind::Year, Qt::Key_Down, QDate(2011, 12, 29)},
        {"Pacific/Apia", dayOnly, QDate(2010, 12, 30), Kind::Year, Qt::Key_Up, QDate(2011, 12, 31)},
        {"Pacific/Apia", withTime, QDate(2012, 1, 30), Kind::Month, Qt::Key_Down, QDate(2012, 1, 30)},
        {"Pacific/Kiritimati", withTime, QDate(1994, 12, 30), Kind::Day, Qt::Key_Up, QDate(1995, 1, 1)},
        {"Pacific/Kiritimati", withTime, QDate(1993, 12, 31), Kind::Year, Qt::Key_Up, QDate(1995, 1, 1)},
        {"Pacific/Kiritimati", dayOnly, QDate(1995, 12, 31), Kind::Year, Qt::Key_Down, QDate(1994, 12, 30)},
        {"Pacific/Kiritimati", withTime, QDate(1995, 1, 31), Kind::Month, Qt::Key_Down, QDate(1995, 1, 31)},
    };
    QWidget window;
    auto *field = new DateField(&window);
    field->setGeometry(0, 0, 220, 26);
    window.show();
    QApplication::setActiveWindow(&window);
    for (const auto &c : cases) {
        const WithTzVariable zone(c.zone);
        const QTime time = c.format == dayOnly ? QTime(0, 0) : QTime(10, 30);
        const std::string trace = std::string(c.zone) + ' ' + c.day.toString(Qt::ISODate).toStdString() +
                                  ' ' + std::to_string(int(c.section)) +
                                  (c.key == Qt::Key_Up ? " Up" : " Down");
        field->setDisplayFormat(c.format);
        field->setDateTime(QDateTime(c.day, time));
        ASSERT_EQ(field->date(), c.day) << trace;
        field->setFocus(Qt::TabFocusReason);
        field->setCurrentSection(c.section);
        QTest::keyClick(field, c.key);
        EXPECT_EQ(field->dateTime(), QDateTime(c.landed, time))
            << trace << " shows " << field->text().toStdString();
    }
}

// A section at its bound stays, and so does the moment: in the hour the clocks repeat, the later
// reading of the wall time is kept, never read anew as the earlier one.
TEST(DateFieldSteps, AStepAtItsSectionsBoundKeepsTheRepeatedHoursLaterReading)
{
    const WithTzVariable zone("Europe/Berlin");
    QWidget window;
    auto *field = new DateField(&window);
    field->setGeometry(0, 0, 220, 26);
    window.show();
    QApplication::setActiveWindow(&window);
    field->setDisplayFormat(withTime);
    // 02:00 the second time on 31 October 2010, after the clocks went back.
    const QDateTime later = QDateTime::fromSecsSinceEpoch(
        QDateTime(QDate(2010, 10, 31), QTime(1, 0), Qt::UTC).toSecsSinceEpoch());
    ASSERT_EQ(later.time(), QTime(2, 0));
    field->setDateTime(later);
    field->setFocus(Qt::TabFocusReason);
    field->setCurrentSection(Kind::Day);
    QTest::keyClick(field, Qt::Key_Up);
    EXPECT_EQ(field->dateTime().toSecsSinceEpoch(), later.toSecsSinceEpoch()) << field->text().toStdString();
}

namespace {

// The roads a day comes into a field that shows no time by, each from another day's value: typed,
// a step onto it (a day step where one reaches it, a year step otherwise), a calendar pick, set
// from code. The day's moment after each, by name.
QList<std::pair<const char *, QDateTime>> roadsOnto(DateField &field, const QDate &day)
{
    const QDateTime elsewhere = QDateTime(day.addDays(-40), QTime(12, 0));
    const auto from = [&field](const QDate &start, Kind section) {
        field.setDateTime(QDateTime(start, QTime(12, 0)));
        field.setFocus(Qt::TabFocusReason);
        field.setCurrentSection(section);
    };
    QList<std::pair<const char *, QDateTime>> held;
    field.setDateTime(elsewhere);
    field.setFocus(Qt::TabFocusReason);
    QTest::keyClicks(&field, day.toString(dayOnly));
    held.append({"typed", field.dateTime()});
    const bool dayStepUp = day.day() > 1, dayStepDown = day.day() < day.daysInMonth();
    from(dayStepUp ? day.addDays(-1) : day.addYears(-1), dayStepUp ? Kind::Day : Kind::Year);
    QTest::keyClick(&field, Qt::Key_Up);
    held.append({"stepped up", field.dateTime()});
    from(dayStepDown ? day.addDays(1) : day.addYears(1), dayStepDown ? Kind::Day : Kind::Year);
    QTest::keyClick(&field, Qt::Key_Down);
    held.append({"stepped down", field.dateTime()});
    field.setDateTime(QDateTime(day.addDays(-1), QTime(12, 0)));
    CalendarPick::byKeys(field, 1);
    held.append({"picked", field.dateTime()});
    field.setDateTime(elsewhere);
    field.setDate(day);
    held.append({"set from code", field.dateTime()});
    return held;
}

} // namespace

// In every zone of the tz data whose clocks went back over a midnight since 1990 (at 01:00 as in
// Havana, at 00:01 as in St John's until 2010), on each day whose midnight they repeated or skipped, a
// field that shows no time holds the day's first moment, whichever road the day came in by.
TEST(DateFieldSteps, EveryRoadOntoADayHoldsItsFirstMoment)
{
    QWidget window;
    auto *field = new DateField(&window);
    field->setGeometry(0, 0, 220, 26);
    window.show();
    QApplication::setActiveWindow(&window);
    field->setDisplayFormat(dayOnly);
    field->setCalendarPopup(true);
    const QDate from(1990, 1, 1), to(2038, 1, 1);
    QStringList astray;
    for (const QByteArray &zoneId : ZoneDays::zonesWithJumpedMidnights(from, to)) {
        const QTimeZone zone(zoneId);
        const QList<ZoneDays::JumpedMidnight> days = ZoneDays::jumpedMidnights(zone, from, to);
        if (std::none_of(days.begin(), days.end(), [](const auto &jumped) { return jumped.repeated; }))
            continue;
        const WithTzVariable local(zoneId);
        for (const ZoneDays::JumpedMidnight &jumped : days) {
            // The earliest instant, also where the clocks went back over midnight keeping their
            // daylight-saving flag (Chita in 2014).
            const QDateTime first = ZoneDays::firstMoment(zone, jumped.day);
            if (!first.isValid())
                continue;
            for (const auto &[road, held] : roadsOnto(*field, jumped.day))
                if (held != first)
                    astray.append(QStringLiteral("%1 %2 %3: %4, not %5")
                                      .arg(QString::fromLatin1(zoneId), jumped.day.toString(Qt::ISODate),
                                           QString::fromLatin1(road), held.toUTC().toString(Qt::ISODate),
                                           first.toUTC().toString(Qt::ISODate)));
        }
    }
    EXPECT_TRUE(astray.isEmpty()) << astray.size() << " days astray, among them:\n"
                                  << astray.mid(0, 20).join(QLatin1Char('\n')).toStdString();
}
