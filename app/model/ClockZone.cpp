#include "ClockZone.h"

namespace {

constexpr qint64 hourMSecs = qint64(3600) * 1000;
// Offsets lie within a day of UTC, so every instant whose wall time is on a day lies within two
// days of that day's midnight read as UTC.
constexpr qint64 reach = 48 * hourMSecs;

} // namespace

ClockZone ClockZone::of(const QDateTime &date)
{
    const bool local = date.timeSpec() == Qt::LocalTime || date.timeSpec() == Qt::OffsetFromUTC;
    return local ? ClockZone() : ClockZone(date.timeZone());
}

QDateTime ClockZone::moment(qint64 msecs) const
{
    if (m_zone || !showsTwiceWithFlag(msecs))
        return momentAt(msecs);
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::OffsetFromUTC, offsetAt(msecs));
}

QDateTime ClockZone::wallTime(const QDateTime &moment) const
{
    if (m_zone)
        return moment.toTimeZone(*m_zone);
    return moment.isValid() ? this->moment(moment.toMSecsSinceEpoch()) : moment.toLocalTime();
}

QDateTime ClockZone::at(const QDate &day, const QTime &time) const
{
    if (m_zone)
        return QDateTime(day, time, *m_zone);
    const QDateTime local(day, time, Qt::LocalTime);
    return local.isValid() ? moment(local.toMSecsSinceEpoch()) : local;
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
    return first ? moment(*first) : QDateTime();
}

// Read from the wall time shown: Qt's local time works its offset out anew from the wall time, either
// of two where the clocks went back keeping their daylight-saving flag.
int ClockZone::offsetAt(qint64 msecs) const
{
    const QDateTime shown = momentAt(msecs);
    return int((QDateTime(shown.date(), shown.time(), Qt::UTC).toMSecsSinceEpoch() - msecs) / 1000);
}

QDateTime ClockZone::momentAt(qint64 msecs) const
{
    return m_zone ? QDateTime::fromMSecsSinceEpoch(msecs, *m_zone)
                  : QDateTime::fromMSecsSinceEpoch(msecs, Qt::LocalTime);
}

// Another instant shows the same wall time with the same daylight-saving flag: one on the far side
// of a change of the clocks within reach, by the two offsets' difference (no zone changed its offset
// twice within a week).
bool ClockZone::showsTwiceWithFlag(qint64 msecs) const
{
    const int offset = offsetAt(msecs);
    const bool flag = momentAt(msecs).isDaylightTime();
    for (const qint64 near : {msecs - reach, msecs + reach}) {
        const int other = offsetAt(near);
        const qint64 twin = msecs + qint64(offset - other) * 1000;
        if (other != offset && offsetAt(twin) == other && momentAt(twin).isDaylightTime() == flag)
            return true;
    }
    return false;
}

// The instants in [from, to] where the offset changes: a named zone lists them. No zone changed its
// offset twice within a week (tz data 1900-2100), so the C library's local time changed it in the
// four days around a midnight where its ends differ, at the instant found by halving.
QList<qint64> ClockZone::offsetChanges(qint64 from, qint64 to) const
{
    QList<qint64> changes;
    if (m_zone) {
        const auto utc = [](qint64 msecs) { return QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC); };
        for (const QTimeZone::OffsetData &change : m_zone->transitions(utc(from), utc(to)))
            changes.append(change.atUtc.toMSecsSinceEpoch());
        return changes;
    }
    if (offsetAt(from) != offsetAt(to))
        changes.append(changeWithin(from, to));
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
