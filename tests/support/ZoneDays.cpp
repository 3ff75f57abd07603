#include "ZoneDays.h"

#include <algorithm>
#include <optional>

namespace ZoneDays {

namespace {

constexpr qint64 dayMSecs = qint64(24) * 3600 * 1000;

QDateTime utc(qint64 msecs)
{
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
}

qint64 wallMidnight(const QDate &day)
{
    return QDateTime(day, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
}

// A stretch of time over which one offset is in force: from `start` to the next stretch's start.
struct Stretch
{
    qint64 start;
    int offsetSeconds;
};

QList<Stretch> stretches(const QTimeZone &zone, qint64 from, qint64 to)
{
    QList<Stretch> list{{from, zone.offsetFromUtc(utc(from))}};
    for (const QTimeZone::OffsetData &change : zone.transitions(utc(from + 1), utc(to)))
        list.append({change.atUtc.toMSecsSinceEpoch(), change.offsetFromUtc});
    return list;
}

} // namespace

QDateTime firstMoment(const QTimeZone &zone, const QDate &day)
{
    const qint64 midnight = wallMidnight(day);
    const qint64 from = midnight - 3 * dayMSecs, to = midnight + 3 * dayMSecs;
    const QList<Stretch> list = stretches(zone, from, to);
    std::optional<qint64> first;
    for (qsizetype n = 0; n < list.size(); ++n) {
        const qint64 offset = qint64(list[n].offsetSeconds) * 1000;
        const qint64 end = n + 1 < list.size() ? list[n + 1].start : to;
        const qint64 earliest = std::max(list[n].start, midnight - offset);
        const bool showsTheDay = earliest < end && earliest + offset < midnight + dayMSecs;
        if (showsTheDay && (!first || earliest < *first))
            first = earliest;
    }
    return first ? utc(*first) : QDateTime();
}

QList<JumpedMidnight> jumpedMidnights(const QTimeZone &zone, const QDate &from, const QDate &to)
{
    QList<JumpedMidnight> days;
    const QList<Stretch> list = stretches(zone, wallMidnight(from), wallMidnight(to));
    for (qsizetype n = 1; n < list.size(); ++n) {
        const qint64 before = list[n].start + qint64(list[n - 1].offsetSeconds) * 1000;
        const qint64 after = list[n].start + qint64(list[n].offsetSeconds) * 1000;
        // The wall readings from the lower to the higher are skipped going forward, shown twice
        // going back; a midnight among them is jumped.
        const qint64 low = std::min(before, after), high = std::max(before, after);
        QDate day = utc(low).date();
        if (wallMidnight(day) < low)
            day = day.addDays(1);
        for (; wallMidnight(day) < high; day = day.addDays(1))
            days.append({day, after < before});
    }
    return days;
}

QList<QByteArray> zonesWithJumpedMidnights(const QDate &from, const QDate &to)
{
    QList<QByteArray> zones;
    for (const QByteArray &id : QTimeZone::availableTimeZoneIds())
        if (!jumpedMidnights(QTimeZone(id), from, to).isEmpty())
            zones.append(id);
    return zones;
}

} // namespace ZoneDays
