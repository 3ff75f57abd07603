#include "DueDate.h"

QDateTime DueDate::after(const QDateTime &date, qint64 days, const ClockZone &zone)
{
    // Made anew from the wall time: the time of day may have another offset that day.
    const QDateTime wall = zone.wallTime(date);
    return zone.at(wall.date().addDays(days), wall.time());
}

qint64 DueDate::daysAfter(const QDateTime &date, const QDateTime &due, const ClockZone &zone)
{
    if (!date.isValid() || !due.isValid() || due <= date)
        return 0;
    return zone.wallTime(date).daysTo(zone.wallTime(due));
}
