#pragma once

#include <QDate>
#include <QDateTime>

// Converts a wall time of the day in the C library's local time, as showing or reading any date
// does: the C library's next conversion of a wall time starts from the offset it found that day,
// and reads a wall time the clocks showed twice keeping their daylight-saving flag as the one
// nearer to it.
inline void convertOn(const QDate &day)
{
    static_cast<void>(QDateTime(day, QTime(12, 0), Qt::LocalTime).toMSecsSinceEpoch());
}
