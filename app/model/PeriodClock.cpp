#include "PeriodClock.h"

QDateTime PeriodClock::now() const
{
    return timeZone().moment(QDateTime::currentMSecsSinceEpoch());
}

ClockZone PeriodClock::timeZone() const
{
    return {};
}

QLocale PeriodClock::locale() const
{
    return QLocale::system();
}

const PeriodClock &PeriodClock::system()
{
    static const PeriodClock clock;
    return clock;
}

FixedPeriodClock::FixedPeriodClock(const QDateTime &now, const ClockZone &zone, const QLocale &locale)
    : m_now(now), m_zone(zone), m_locale(locale)
{}
