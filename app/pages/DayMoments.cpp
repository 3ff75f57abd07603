#include "DayMoments.h"

#include <ClockZone.h>

#include <QTimeZone>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

constexpr qint64 dayMSecs = qint64(24) * 3600 * 1000;

} // namespace

// A local moment held with its offset makes its wall times in local time, as any local moment.
DayMoments::DayMoments(const QDateTime &like)
    : m_like(ClockZone::of(like).isLocalTime() ? like.toLocalTime() : like)
{}

QDateTime DayMoments::firstOf(const QDate &day) const
{
    const QDateTime first = ClockZone::of(m_like).startOfDay(day);
    return first.isValid() ? held(first.toMSecsSinceEpoch()) : QDateTime();
}

QDate DayMoments::existingDay(const QDate &day, int direction) const
{
    // Zones have skipped one day at most.
    for (QDate next = day; next.isValid() && next.daysTo(day) * direction > -3;
         next = next.addDays(direction)) {
        if (firstOf(next).isValid())
            return next;
    }
    return {};
}

QDateTime DayMoments::at(const QDate &day, const QTime &time) const
{
    const QDateTime shown = exactly(day, time);
    return shown.isValid() ? shown : pastGap(day, time);
}

QDateTime DayMoments::at(const QDate &day, const QTime &time, const QDateTime &near) const
{
    const QDateTime shown = exactly(day, time, near);
    return shown.isValid() ? shown : pastGap(day, time);
}

// A time the clocks skip on a day that has moments.
QDateTime DayMoments::pastGap(const QDate &day, const QTime &time) const
{
    if (!firstOf(day).isValid())
        return {};
    // Zones move their clocks months apart: a day before the gap the earlier offset is in force, a
    // day after it the later one.
    const qint64 reading = QDateTime(day, time, Qt::UTC).toMSecsSinceEpoch();
    for (const qint64 offsetAt : {reading - dayMSecs, reading + dayMSecs}) {
        const QDateTime read = withOffsetOf(reading, offsetAt);
        if (read.date() == day)
            return read;
    }
    return {};
}

QDateTime DayMoments::exactly(const QDate &day, const QTime &time) const
{
    QDateTime moment = m_like;
    moment.setDate(day);
    moment.setTime(time);
    if (!moment.isValid() || moment.date() != day || moment.time() != time)
        return {};
    return held(moment.toMSecsSinceEpoch());
}

// The clocks show the time at the wall reading less the offset in force then: the offset from a day
// before or a day after, as no zone changed its offset twice within a week.
QDateTime DayMoments::exactly(const QDate &day, const QTime &time, const QDateTime &near) const
{
    if (!day.isValid() || !time.isValid() || !near.isValid())
        return {};
    const qint64 reading = QDateTime(day, time, Qt::UTC).toMSecsSinceEpoch();
    const qint64 target = near.toMSecsSinceEpoch();
    std::optional<qint64> nearest;
    for (const qint64 around : {reading - dayMSecs, reading + dayMSecs}) {
        const qint64 instant = reading - offsetMSecsAt(around);
        const QDateTime shown = held(instant);
        if (shown.date() == day && shown.time() == time &&
            (!nearest || std::abs(instant - target) < std::abs(*nearest - target)))
            nearest = instant;
    }
    return nearest ? held(*nearest) : QDateTime();
}

// The clocks go forward between two instants where the later one's offset is the larger.
QDateTime DayMoments::movedBy(const QDateTime &moment, qint64 msecs) const
{
    if (!moment.isValid())
        return {};
    const qint64 from = moment.toMSecsSinceEpoch();
    const qint64 to = from + msecs;
    if (offsetMSecsAt(std::max(from, to)) > offsetMSecsAt(std::min(from, to)))
        return {};
    return held(to);
}

// Read from the wall time the instant shows, which the C library works out from the instant alone.
qint64 DayMoments::offsetMSecsAt(qint64 msecs) const
{
    const QDateTime shown = held(msecs);
    return QDateTime(shown.date(), shown.time(), Qt::UTC).toMSecsSinceEpoch() - msecs;
}

// The wall reading (its milliseconds as if on UTC) with the offset in force at `offsetAt`.
QDateTime DayMoments::withOffsetOf(qint64 reading, qint64 offsetAt) const
{
    return held(reading - qint64(held(offsetAt).offsetFromUtc()) * 1000);
}

// The instant on the clock of `like`, held as that instant (ClockZone::moment) in local time.
QDateTime DayMoments::held(qint64 msecs) const
{
    const ClockZone zone = ClockZone::of(m_like);
    if (zone.isLocalTime())
        return zone.moment(msecs);
    QDateTime moment = m_like;
    moment.setMSecsSinceEpoch(msecs);
    return moment;
}
