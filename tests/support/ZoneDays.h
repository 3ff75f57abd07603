#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QTimeZone>

// Days and the instants they begin, read from a zone's tz data alone (its transitions and the
// offset in force between them), apart from the program's own day arithmetic, so a test can hold
// the program's days against them.
namespace ZoneDays {

// A day whose midnight the zone's clocks repeat (they go back over it) or skip (they go forward
// over it, or over the whole day).
struct JumpedMidnight
{
    QDate day;
    bool repeated = false;
};

// The earliest instant whose wall date in the zone is the day: the latest of a stretch of one
// offset's start and the instant its wall clock shows the day's 00:00, over the stretches that show
// the day at all; invalid for a day the zone skipped whole.
QDateTime firstMoment(const QTimeZone &zone, const QDate &day);

// The days from `from` to `to` whose midnight the zone's clocks repeat or skip.
QList<JumpedMidnight> jumpedMidnights(const QTimeZone &zone, const QDate &from, const QDate &to);

// Every zone of the tz data with a midnight repeated or skipped from `from` to `to`.
QList<QByteArray> zonesWithJumpedMidnights(const QDate &from, const QDate &to);

} // namespace ZoneDays
