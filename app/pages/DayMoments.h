#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

// The days and wall times that exist on the clock a date field's value is read on (the value's own
// zone): a day the zone skipped whole (30 December 2011 in Samoa) has no moment, a time in the hour
// the clocks put forward has none either.
class DayMoments
{
public:
    // Moments are made in the zone of `like`.
    explicit DayMoments(const QDateTime &like);

    // The day's first moment: midnight, or the end of a gap that skipped midnight; invalid for a day
    // skipped whole.
    QDateTime firstOf(const QDate &day) const;
    // The day where it has moments, otherwise the next one that has, in the direction (+1 or -1).
    QDate existingDay(const QDate &day, int direction) const;
    // The moment the clocks show the time on the day. A time they skip is read with the offset from
    // before the gap, past it by its length (02:30 as 03:30), or, where that passes midnight, with the
    // one after it (23:30 as 22:30 where the gap ends at midnight): a moment of that day, never another.
    QDateTime at(const QDate &day, const QTime &time) const;
    // The moment the clocks show exactly the time on the day; invalid where they skip it.
    QDateTime exactly(const QDate &day, const QTime &time) const;
    // As the two above, but where the clocks show the time twice on the day, the reading nearer
    // `near`, whatever the C library converted last: a step keeps the pass it came from.
    QDateTime at(const QDate &day, const QTime &time, const QDateTime &near) const;
    QDateTime exactly(const QDate &day, const QTime &time, const QDateTime &near) const;
    // The moment `msecs` later (earlier where negative) than the moment on this clock, in whichever
    // pass of an hour shown twice that is; invalid where the clocks go forward between the two.
    QDateTime movedBy(const QDateTime &moment, qint64 msecs) const;

private:
    QDateTime pastGap(const QDate &day, const QTime &time) const;
    qint64 offsetMSecsAt(qint64 msecs) const;
    QDateTime withOffsetOf(qint64 reading, qint64 offsetAt) const;
    QDateTime held(qint64 msecs) const;

    QDateTime m_like;
};
