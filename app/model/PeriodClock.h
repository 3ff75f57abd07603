#pragma once

#include "ClockZone.h"

#include <QDateTime>
#include <QLocale>

// Where "now", the time zone and the locale of the date helpers come from. The system clock
// serves the application; tests put a fixed clock in its place.
class PeriodClock
{
public:
    virtual ~PeriodClock() = default;

    // Held as its instant, also in an hour the clocks show twice.
    virtual QDateTime now() const;
    // The C library's local time, the zone of every date shown or typed.
    virtual ClockZone timeZone() const;
    virtual QLocale locale() const;

    // The clock every helper uses when it is given none.
    static const PeriodClock &system();
};

// A clock standing still at one moment, in one time zone and locale.
class FixedPeriodClock : public PeriodClock
{
public:
    FixedPeriodClock(const QDateTime &now, const ClockZone &zone, const QLocale &locale = QLocale::c());

    QDateTime now() const override { return m_now; }
    ClockZone timeZone() const override { return m_zone; }
    QLocale locale() const override { return m_locale; }

    void setNow(const QDateTime &now) { m_now = now; }

private:
    QDateTime m_now;
    ClockZone m_zone;
    QLocale m_locale;
};
