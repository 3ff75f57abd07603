#include "ClockZone.h"

#include <algorithm>

namespace {

constexpr qint64 hourMSecs = qint64(3600) * 1000;
// Offsets lie within a day of UTC, so every instant whose wall time is on a day lies within two
// days of that day's midnight read as UTC.
constexpr qint64 reach = 48 * hourMSecs;
// The local time's offsets are looked at this often: zones never moved their clocks twice so close.
constexpr qint64 localScanStep = hourMSecs / 2;

} // namespace

ClockZone ClockZone::of(const QDateTime &date)
{
    return date.timeSpec() == Qt::LocalTime ? ClockZone() : ClockZone(date.timeZone());
}

QDateTime ClockZone::wallTime(const QDateTime &moment) const
{
    return m_zone ? moment.toTimeZone(*m_zone) : moment.toLocalTime();
}

QDateTime ClockZone::at(const QDate &day, const QTime &time) const
{
    return m_zone ? QDateTime(day, time, *m_zone) : QDateTime(day, time, Qt::LocalTime);
}

// The earliest instant on the day either starts a stretch of one offset (a change of the clocks)
// or shows 00:00 with the offset in force then: the least of those that lie on the day.
QDateTime ClockZone::startOfDay(const QDate &day) const
{
    if (!day.isValid())
        return {};
    const qint64 midnight = QDateTime(day, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    const QList<qint64> changes = offsetChanges(midnight - reach, midnight + reach);
    QList<qint64> candidates = changes;
    for (const qint64 at : QList<qint64>{midnight - reach} + changes)
        candidates.append(midnight - qint64(offsetAt(at)) * 1000);
    std::optional<qint64> first;
    for (const qint64 candidate : candidates)
        if (momentAt(candidate).date() == day && (!first || candidate < *first))
            first = candidate;
    return first ? momentAt(*first) : QDateTime();
}

int ClockZone::offsetAt(qint64 msecs) const
{
    return momentAt(msecs).offsetFromUtc();
}

QDateTime ClockZone::momentAt(qint64 msecs) const
{
    return m_zone ? QDateTime::fromMSecsSinceEpoch(msecs, *m_zone)
                  : QDateTime::fromMSecsSinceEpoch(msecs, Qt::LocalTime);
}

// The instants in [from, to] where the offset changes: a named zone lists them, the C library's
// local time is looked at every half hour and each change found to the millisecond.
QList<qint64> ClockZone::offsetChanges(qint64 from, qint64 to) const
{
    QList<qint64> changes;
    if (m_zone) {
        const auto utc = [](qint64 msecs) { return QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC); };
        for (const QTimeZone::OffsetData &change : m_zone->transitions(utc(from), utc(to)))
            changes.append(change.atUtc.toMSecsSinceEpoch());
        return changes;
    }
    for (qint64 at = from; at < to; at += localScanStep) {
        const qint64 next = std::min(at + localScanStep, to);
        if (offsetAt(at) != offsetAt(next))
            changes.append(changeWithin(at, next));
    }
    return changes;
}

// The instant the offset in force at `before` ends, somewhere up to `after`.
qint64 ClockZone::changeWithin(qint64 before, qint64 after) const
{
    const int offsetBefore = offsetAt(before);
    while (after - before > 1) {
        const qint64 middle = before + (after - before) / 2;
        (offsetAt(middle) == offsetBefore ? before : after) = middle;
    }
    return after;
}
