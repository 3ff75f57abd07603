#include "DayMoments.h"

#include <ClockZone.h>

#include <QTimeZone>

namespace {

constexpr qint64 dayMSecs = qint64(24) * 3600 * 1000;

} // namespace

QDateTime DayMoments::firstOf(const QDate &day) const
{
    const QDateTime first = ClockZone::of(m_like).startOfDay(day);
    if (!first.isValid())
        return {};
    QDateTime moment = m_like;
    moment.setMSecsSinceEpoch(first.toMSecsSinceEpoch());
    return moment;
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
    QDateTime moment = m_like;
    moment.setDate(day);
    moment.setTime(time);
    if (moment.isValid() && moment.date() == day && moment.time() == time)
        return moment;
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

// The wall reading (its milliseconds as if on UTC) with the offset in force at `offsetAt`.
QDateTime DayMoments::withOffsetOf(qint64 reading, qint64 offsetAt) const
{
    QDateTime then = m_like;
    then.setMSecsSinceEpoch(offsetAt);
    QDateTime read = m_like;
    read.setMSecsSinceEpoch(reading - qint64(then.offsetFromUtc()) * 1000);
    return read;
}
