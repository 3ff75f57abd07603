#include "DateFieldWindow.h"

#include <ConvertOn.h>
#include <WithTzVariable.h>

#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QTimeZone>

#include <algorithm>
#include <random>

#include <gtest/gtest.h>

// Where the clocks go back, a step in the hour they show twice moves the held moment by the step,
// read off the zone's tz data apart from the program's own arithmetic, whatever the C library
// converted last: the day before or the day after the clocks went back.

namespace {

using Kind = DateSections::Kind;

const QString withMinutes = QStringLiteral("dd.MM.yy HH:mm");
const QString withSeconds = QStringLiteral("dd.MM.yyyy HH:mm:ss");
const QString twelveHours = QStringLiteral("M/d/yy h:mm AP");

constexpr qint64 hourMSecs = qint64(3600) * 1000;

// A day a zone's clocks go back on: Chita's by two hours at 02:00 in 2014 (keeping their
// daylight-saving flag), Havana's by one at 01:00 (midnight shown twice), Berlin's by one at 03:00,
// Colombo's by half an hour at 00:30 in 1996.
struct Repeat
{
    const char *zone;
    QDate day;
    QTime backTo; // the wall time the clocks go back to
};

const Repeat chita{"Asia/Chita", QDate(2014, 10, 26), QTime(0, 0)};
const Repeat havana{"America/Havana", QDate(2026, 11, 1), QTime(0, 0)};
const Repeat berlin{"Europe/Berlin", QDate(2026, 10, 25), QTime(2, 0)};
const Repeat colombo{"Asia/Colombo", QDate(1996, 10, 26), QTime(0, 0)};
const Repeat repeats[] = {chita, havana, berlin, colombo};

// The zone's wall time of an instant.
QDateTime wallOf(const Repeat &repeat, qint64 msecs)
{
    return QDateTime::fromMSecsSinceEpoch(msecs, QTimeZone(repeat.zone));
}

// The instant the zone's clocks show the wall time on a day around the repeat, on a pass: 1 with the
// offset from before the clocks went back, 2 with the one after.
qint64 onPass(const Repeat &repeat, const QDate &day, const QTime &wall, int pass)
{
    const QTimeZone zone(repeat.zone);
    const QDateTime around(repeat.day.addDays(pass == 1 ? -2 : 2), QTime(12, 0), Qt::UTC);
    return QDateTime(day, wall, Qt::UTC).toMSecsSinceEpoch() - qint64(zone.offsetFromUtc(around)) * 1000;
}

// The instants the zone's clocks show the wall time at, earliest first.
QList<qint64> readingsOf(const Repeat &repeat, const QDateTime &wall)
{
    QList<qint64> readings;
    for (const int pass : {1, 2}) {
        const qint64 instant = onPass(repeat, wall.date(), wall.time(), pass);
        const QDateTime shown = wallOf(repeat, instant);
        if (shown.date() == wall.date() && shown.time() == wall.time() && !readings.contains(instant))
            readings.append(instant);
    }
    return readings;
}

// A wall time written in the field's format and locale, by Qt's own formatter.
QString textOf(const DateField &field, const QDateTime &wall)
{
    return field.locale().toString(QDateTime(wall.date(), wall.time(), Qt::UTC), field.displayFormat());
}

// A field showing the format in C's locale, holding the moment, entered.
void hold(DateFieldWindow &stage, const QString &format, qint64 msecs)
{
    stage.field->setDisplayFormat(format);
    stage.reset(QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC));
}

// The instant as the zone's clock reads it, with its offset.
std::string described(const Repeat &repeat, qint64 msecs)
{
    return wallOf(repeat, msecs).toString(Qt::ISODate).toStdString();
}

Qt::Key keyOf(int steps)
{
    if (steps == 1 || steps == -1)
        return steps > 0 ? Qt::Key_Up : Qt::Key_Down;
    return steps > 0 ? Qt::Key_PageUp : Qt::Key_PageDown;
}

} // namespace

// The steps listed, each after the C library converted a moment of the day before and of the day
// after: minutes and hours, Up and Down, from either pass. Inside a pass a step keeps it; an hour or
// a minute on from the first pass may be the second's (an hour after 01:15 Chita's clocks show
// 00:15 again), an hour back from the second the first's; where the moment the step names shows
// another section changed (the day before, 03:00, Colombo's 00:45 an hour after 00:15) the section
// steps on its own wall clock, or stays at its bound.
TEST(DateFieldRepeatedHour, AStepMovesTheHeldMomentByTheStepInEitherPass)
{
    const struct
    {
        const Repeat &repeat;
        QTime from;
        int fromPass;
        Kind section;
        int steps;
        QTime to;
        int toPass;
        QString format = withMinutes;
        int dayOffset = 0; // the day the step starts from, around the repeat's
    } cases[] = {
        {chita, QTime(0, 15), 2, Kind::Minute, -1, QTime(0, 14), 2},
        {chita, QTime(0, 15), 2, Kind::Minute, 1, QTime(0, 16), 2},
        {chita, QTime(0, 15), 1, Kind::Minute, -1, QTime(0, 14), 1},
        {chita, QTime(0, 15), 1, Kind::Minute, 1, QTime(0, 16), 1},
        {chita, QTime(1, 45), 2, Kind::Minute, -10, QTime(1, 35), 2},
        {chita, QTime(0, 15), 1, Kind::Hour24, 1, QTime(1, 15), 1},
        {chita, QTime(0, 15), 2, Kind::Hour24, 1, QTime(1, 15), 2},
        {chita, QTime(1, 15), 1, Kind::Hour24, -1, QTime(0, 15), 1},
        {chita, QTime(1, 15), 2, Kind::Hour24, -1, QTime(0, 15), 2},
        {chita, QTime(1, 15), 1, Kind::Hour24, 1, QTime(0, 15), 2},
        {chita, QTime(0, 15), 2, Kind::Hour24, -1, QTime(1, 15), 1},
        {chita, QTime(1, 15), 2, Kind::Hour24, 1, QTime(2, 15), 2},
        {chita, QTime(2, 15), 2, Kind::Hour24, -1, QTime(1, 15), 2},
        {chita, QTime(4, 15), 2, Kind::Hour24, -10, QTime(0, 15), 2},
        {chita, QTime(0, 0), 2, Kind::Minute, -1, QTime(0, 0), 2},
        {chita, QTime(1, 59), 1, Kind::Minute, 1, QTime(1, 59), 1},
        {chita, QTime(0, 15, 30), 2, Kind::Second, -1, QTime(0, 15, 29), 2, withSeconds},
        {chita, QTime(0, 15, 30), 1, Kind::Second, 1, QTime(0, 15, 31), 1, withSeconds},
        {chita, QTime(0, 15), 2, Kind::Minute, -1, QTime(0, 14), 2, twelveHours},
        {chita, QTime(0, 15), 1, Kind::Hour12, 1, QTime(1, 15), 1, twelveHours},
        {chita, QTime(12, 15), 2, Kind::AmPm, -1, QTime(0, 15), 2, twelveHours},
        {havana, QTime(0, 15), 2, Kind::Minute, -1, QTime(0, 14), 2},
        {havana, QTime(0, 15), 1, Kind::Minute, 1, QTime(0, 16), 1},
        {havana, QTime(0, 59), 1, Kind::Minute, 1, QTime(0, 0), 2},
        {havana, QTime(0, 0), 2, Kind::Minute, -1, QTime(0, 59), 1},
        {havana, QTime(0, 59), 2, Kind::Minute, 1, QTime(0, 59), 2},
        {havana, QTime(0, 15), 1, Kind::Hour24, 1, QTime(0, 15), 2},
        {havana, QTime(0, 15), 2, Kind::Hour24, 1, QTime(1, 15), 2},
        {havana, QTime(1, 15), 2, Kind::Hour24, -1, QTime(0, 15), 2},
        {havana, QTime(0, 15), 2, Kind::Hour24, -1, QTime(0, 15), 1},
        {havana, QTime(0, 15), 1, Kind::Hour24, -1, QTime(0, 15), 1},
        {berlin, QTime(2, 15), 2, Kind::Minute, -1, QTime(2, 14), 2},
        {berlin, QTime(2, 15), 1, Kind::Minute, -1, QTime(2, 14), 1},
        {berlin, QTime(2, 15), 2, Kind::Minute, 1, QTime(2, 16), 2},
        {berlin, QTime(2, 15), 1, Kind::Minute, 1, QTime(2, 16), 1},
        {berlin, QTime(1, 30), 1, Kind::Hour24, 1, QTime(2, 30), 1},
        {berlin, QTime(2, 30), 1, Kind::Hour24, 1, QTime(2, 30), 2},
        {berlin, QTime(2, 30), 2, Kind::Hour24, 1, QTime(3, 30), 2},
        {berlin, QTime(3, 30), 2, Kind::Hour24, -1, QTime(2, 30), 2},
        {berlin, QTime(2, 30), 2, Kind::Hour24, -1, QTime(2, 30), 1},
        {berlin, QTime(2, 30), 1, Kind::Hour24, -1, QTime(1, 30), 1},
        {berlin, QTime(14, 30), 2, Kind::AmPm, -1, QTime(2, 30), 2, twelveHours},
        {colombo, QTime(0, 15), 2, Kind::Minute, -1, QTime(0, 14), 2},
        {colombo, QTime(0, 15), 1, Kind::Minute, 1, QTime(0, 16), 1},
        {colombo, QTime(0, 29), 1, Kind::Minute, 1, QTime(0, 0), 2},
        {colombo, QTime(0, 0), 2, Kind::Minute, -1, QTime(0, 29), 1},
        {colombo, QTime(0, 15), 2, Kind::Hour24, 1, QTime(1, 15), 2},
        {colombo, QTime(1, 15), 2, Kind::Hour24, -1, QTime(0, 15), 2},
        {colombo, QTime(0, 15), 1, Kind::Hour24, 1, QTime(1, 15), 2},
        // A day step onto the repeated wall time lands on the reading nearer the one it left.
        {berlin, QTime(2, 30), 1, Kind::Day, 1, QTime(2, 30), 1, withMinutes, -1},
        {berlin, QTime(2, 30), 2, Kind::Day, -1, QTime(2, 30), 2, withMinutes, 1},
        {chita, QTime(0, 15), 1, Kind::Day, 1, QTime(0, 15), 1, withMinutes, -1},
        {chita, QTime(1, 15), 2, Kind::Day, -1, QTime(1, 15), 2, withMinutes, 1},
    };
    QStringList astray;
    for (const auto &c : cases) {
        const WithTzVariable zone(c.repeat.zone);
        const qint64 from = onPass(c.repeat, c.repeat.day.addDays(c.dayOffset), c.from, c.fromPass);
        const qint64 to = onPass(c.repeat, c.repeat.day, c.to, c.toPass);
        for (const QDate &converted : {c.repeat.day.addDays(-1), c.repeat.day.addDays(1)}) {
            const std::string trace = std::string(c.repeat.zone) + " " + described(c.repeat, from) +
                                      " section " + std::to_string(int(c.section)) + " by " +
                                      std::to_string(c.steps) + " in " + c.format.toStdString() +
                                      ", converted " + converted.toString(Qt::ISODate).toStdString();
            DateFieldWindow stage(QLocale::c());
            hold(stage, c.format, from);
            ASSERT_EQ(stage.field->dateTime().toMSecsSinceEpoch(), from) << trace;
            stage.field->setCurrentSection(c.section);
            convertOn(converted);
            QTest::keyClick(stage.field, keyOf(c.steps));
            const qint64 held = stage.field->dateTime().toMSecsSinceEpoch();
            const QString shown = textOf(*stage.field, wallOf(c.repeat, held));
            if (held != to || stage.edit()->text() != shown)
                astray.append(
                    QString::fromStdString(trace + ": holds " + described(c.repeat, held) + " showing ") +
                    stage.edit()->text() + QStringLiteral(", not ") +
                    QString::fromStdString(described(c.repeat, to)));
        }
    }
    EXPECT_TRUE(astray.isEmpty()) << astray.size() << " of " << 2 * std::size(cases) << " steps astray:\n"
                                  << astray.join(QLatin1Char('\n')).toStdString();
}

namespace {

// One step of a random sequence: the section and how far.
struct RandomStep
{
    int section;
    int steps;
};

// The hour (0), minute (1) or second (2) of a time, and the time with it set.
int partOf(const QTime &time, int part)
{
    const int parts[] = {time.hour(), time.minute(), time.second()};
    return parts[part];
}

QTime withPart(const QTime &time, int part, int value)
{
    int parts[] = {time.hour(), time.minute(), time.second()};
    parts[part] = value;
    return QTime(parts[0], parts[1], parts[2]);
}

// What a step should hold, from the zone's tz data: the moment the step's length away where that
// shows the day and the other sections as they were (no gap lies between on these days); otherwise
// the section moved on the wall clock within its bounds, the other sections kept, at the reading
// nearer the moment it left; the moment itself at the bound.
qint64 expectedAfter(const Repeat &repeat, const DateSections &sections, const RandomStep &step,
                     qint64 before)
{
    const QDateTime wall = wallOf(repeat, before);
    const QTime time = wall.time();
    const Kind kind = sections.at(step.section).kind;
    QTime named;
    if (kind == Kind::AmPm) {
        if ((step.steps > 0) != (time.hour() < 12))
            return before;
        named = withPart(time, 0, (time.hour() + 12) % 24);
    } else {
        const int part = kind == Kind::Minute ? 1 : kind == Kind::Second ? 2 : 0;
        const qint64 units[] = {hourMSecs, 60 * 1000, 1000};
        const qint64 along = before + step.steps * units[part];
        const QDateTime alongWall = wallOf(repeat, along);
        if (alongWall.date() == wall.date() &&
            alongWall.time() == withPart(time, part, partOf(alongWall.time(), part)))
            return along;
        named = withPart(time, part, std::clamp(partOf(time, part) + step.steps, 0, part == 0 ? 23 : 59));
    }
    const QList<qint64> readings = readingsOf(repeat, QDateTime(wall.date(), named, Qt::UTC));
    if (named == time || readings.isEmpty())
        return before;
    return *std::min_element(readings.begin(), readings.end(), [before](qint64 a, qint64 b) {
        return std::abs(a - before) < std::abs(b - before);
    });
}

} // namespace

// Seeded random steps of the time's sections (hour, minute, second, AM/PM; by one and by ten) from
// moments around the hour shown twice, in each zone, on two fields: one stepped after the C library
// converted a moment of the day before, the other of the day after. After every step both hold
// the same moment, the one the zone's tz data names (the moment before moved by the step, where
// that shows the day and the other sections as they were), and show its wall time.
TEST(DateFieldRepeatedHour, RandomStepsMoveTheHeldMomentByTheStep)
{
    const quint32 seed = 8806;
    const QString formats[] = {withMinutes, withSeconds, twelveHours};
    int crossed = 0;
    QStringList astray;
    for (const Repeat &repeat : repeats) {
        const WithTzVariable zone(repeat.zone);
        std::mt19937 random(seed + quint32(repeat.day.toJulianDay()));
        const qint64 change = onPass(repeat, repeat.day, repeat.backTo, 2);
        for (int sequence = 0; sequence < 24 && astray.size() < 10; ++sequence) {
            const QString &format = formats[sequence % std::size(formats)];
            const std::optional<DateSections> sections = DateSections::of(format);
            ASSERT_TRUE(sections) << format.toStdString();
            const bool seconds = sections->shows(Kind::Second);
            const qint64 start = change +
                                 std::uniform_int_distribution<qint64>(-3 * 60, 3 * 60)(random) * 60 * 1000 +
                                 (seconds ? std::uniform_int_distribution<qint64>(0, 59)(random) * 1000 : 0);
            DateFieldWindow early(QLocale::c()), late(QLocale::c());
            for (DateFieldWindow *stage : {&early, &late})
                hold(*stage, format, start);
            QList<int> timeSections;
            for (int s = 0; s < sections->count(); ++s) {
                const Kind kind = sections->at(s).kind;
                if (kind != Kind::Day && kind != Kind::Month && kind != Kind::MonthName && kind != Kind::Year)
                    timeSections.append(s);
            }
            QStringList played;
            for (int i = 0; i < 30; ++i) {
                const int stepsOf[] = {1, -1, 1, -1, 10, -10};
                const RandomStep step{
                    timeSections.at(
                        std::uniform_int_distribution<int>(0, int(timeSections.size()) - 1)(random)),
                    stepsOf[std::uniform_int_distribution<int>(0, int(std::size(stepsOf)) - 1)(random)]};
                const qint64 before = early.field->dateTime().toMSecsSinceEpoch();
                const qint64 expected = expectedAfter(repeat, *sections, step, before);
                played.append(QStringLiteral("%1 on section %2").arg(step.steps).arg(step.section));
                for (const auto &[stage, converted] :
                     {std::pair{&early, repeat.day.addDays(-1)}, std::pair{&late, repeat.day.addDays(1)}}) {
                    QApplication::setActiveWindow(stage->field->window());
                    stage->field->setFocus(Qt::TabFocusReason);
                    stage->field->setCurrentSectionIndex(step.section);
                    convertOn(converted);
                    QTest::keyClick(stage->field, keyOf(step.steps));
                }
                const qint64 held = early.field->dateTime().toMSecsSinceEpoch();
                const qint64 heldLate = late.field->dateTime().toMSecsSinceEpoch();
                const QString shown = textOf(*early.field, wallOf(repeat, held));
                if (held != expected || heldLate != held || early.edit()->text() != shown ||
                    late.edit()->text() != shown) {
                    astray.append(
                        QStringLiteral("%1, seed %2, sequence %3, %4 from %5: holds %6 and %7 showing "
                                       "\"%8\" and \"%9\", not %10 (steps: %11)")
                            .arg(QString::fromLatin1(repeat.zone))
                            .arg(seed)
                            .arg(sequence)
                            .arg(format, QString::fromStdString(described(repeat, start)),
                                 QString::fromStdString(described(repeat, held)),
                                 QString::fromStdString(described(repeat, heldLate)), early.edit()->text(),
                                 late.edit()->text(), QString::fromStdString(described(repeat, expected)),
                                 played.join(QLatin1String(", "))));
                    break;
                }
                if (wallOf(repeat, held).offsetFromUtc() != wallOf(repeat, before).offsetFromUtc() &&
                    std::abs(held - before) < 12 * hourMSecs)
                    ++crossed;
            }
        }
    }
    EXPECT_TRUE(astray.isEmpty()) << astray.size() << " sequences astray:\n"
                                  << astray.join(QLatin1Char('\n')).toStdString();
    // The sequences passed from one pass to the other.
    EXPECT_GT(crossed, 40);
}
