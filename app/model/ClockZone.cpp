#include "ClockZone.h"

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

QDateTime ClockZone::startOfDay(const QDate &day) const
{
    return m_zone ? day.startOfDay(*m_zone) : day.startOfDay(Qt::LocalTime);
}
