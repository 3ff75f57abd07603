#include "DayMoments.h"

#include <QTimeZone>

namespace {

constexpr qint64 dayMSecs = qint64(24) * 3600 * 1000;

} // namespace

QDateTime DayMoments::firstOf(const QDate &day) const
{
    const Qt::TimeSpec spec = m_like.timeSpec();
    const QDateTime first = spec == Qt::TimeZone        ? day.startOfDay(m_like.timeZone())
                            : spec == Qt::OffsetFromUTC ? day.startOfDay(spec, m_like.offsetFromUtc())
                                                        : day.startOfDay(spec);
    if (!first.isValid() || first.date() != day)
        return {};
    // Where the clocks go back at midnight's end, midnight comes twice: the first is the day's.
    const QDateTime earlier = withOffsetOf(QDateTime(day, first.time(), Qt::UTC).toMSecsSinceEpoch(),
                                           first.toMSecsSinceEpoch() - 1);
    const bool repeated =
        earlier.isValid() && earlier < first && earlier.date() == day && earlier.time() == first.time();
    return repeated ? earlier : first;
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
