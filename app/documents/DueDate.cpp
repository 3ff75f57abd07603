#include "DueDate.h"

QDateTime DueDate::after(const QDateTime &date, qint64 days, const ClockZone &zone)
{
    return zone.wallTime(date).addDays(days);
}

qint64 DueDate::daysAfter(const QDateTime &date, const QDateTime &due, const ClockZone &zone)
{
    if (!date.isValid() || !due.isValid() || due <= date)
        return 0;
    return zone.wallTime(date).daysTo(zone.wallTime(due));
}
