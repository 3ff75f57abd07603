#pragma once

#include <QDateTime>
#include <QList>
#include <QTimeZone>

#include <optional>

// The zone a clock cuts days and months in. The program's is the C library's local time: Qt
// computes its local time through the C library, so that is the zone every date is shown and
// typed in, while Qt's own reading of TZ may differ from it (a POSIX offset read with the other
// sign, an empty TZ read as the system's zone, a zone file's path not read at all). Tests name a
// QTimeZone to stand in one zone whatever the machine's.
// Qt's local time holds a wall time and its daylight-saving flag and works the instant out again at
// each reading, as the C library's last conversion leads it: where the clocks went back keeping the
// flag (Chita on 26 October 2014), a wall time shown twice reads as either instant. A local moment
// made here is held as its instant there: with its offset (Qt::OffsetFromUTC), still local time.
class ClockZone
{
public:
    // The C library's local time, daylight saving included.
    ClockZone() = default;
    // Implicit, so a fixed clock takes a named zone as it is.
    ClockZone(const QTimeZone &zone) : m_zone(zone) {}
    // The zone a date's wall time is written in (a local date's is local time, whatever Qt
    // names as the system's zone; so is one held with its offset).
    static ClockZone of(const QDateTime &date);

    bool isLocalTime() const { return !m_zone; }
    // The instant as this zone's wall time, held as that instant.
    QDateTime moment(qint64 msecs) const;
    // The moment as this zone's wall time.
    QDateTime wallTime(const QDateTime &moment) const;
    // The moment this zone's clocks show the time on the day (where they show it twice, either).
    QDateTime at(const QDate &day, const QTime &time) const;
    // The day's first moment here: the earliest instant whose local date is the day. Where the
    // clocks go back over midnight (at 01:00 or at 00:01) it is the first midnight, where they skip
    // it the end of the gap; invalid for a day skipped whole. Every day's start is made here.
    QDateTime startOfDay(const QDate &day) const;

private:
    int offsetAt(qint64 msecs) const;
    QDateTime momentAt(qint64 msecs) const;
    bool showsTwiceWithFlag(qint64 msecs) const;
    QList<qint64> offsetChanges(qint64 from, qint64 to) const;
    qint64 changeWithin(qint64 before, qint64 after) const;

    std::optional<QTimeZone> m_zone;
};
