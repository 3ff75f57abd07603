#include "DueDate.h"

#include <QTimeZone>

QDateTime DueDate::after(const QDateTime &date, qint64 days, const QTimeZone &zone)
{
    return date.toTimeZone(zone).addDays(days);
}

qint64 DueDate::daysAfter(const QDateTime &date, const QDateTime &due, const QTimeZone &zone)
{
    if (!date.isValid() || !due.isValid() || due <= date)
        return 0;
    return date.toTimeZone(zone).daysTo(due.toTimeZone(zone));
}
