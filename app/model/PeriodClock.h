#pragma once

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

// Where "now", the time zone and the locale of the date helpers come from. The system clock
// serves the application; tests put a fixed clock in its place.
class PeriodClock
{
public:
    virtual ~PeriodClock() = default;

    virtual QDateTime now() const;
    // The system's zone; when Qt cannot read it (TZ a zone file's path or a mistyped name), the
    // zone the C library uses, so dates never come out of an invalid zone.
    virtual QTimeZone timeZone() const;
    virtual QLocale locale() const;

    // The clock every helper uses when it is given none.
    static const PeriodClock &system();
};

// A clock standing still at one moment, in one time zone and locale.
class FixedPeriodClock : public PeriodClock
{
public:
    FixedPeriodClock(const QDateTime &now, const QTimeZone &zone, const QLocale &locale = QLocale::c());

    QDateTime now() const override { return m_now; }
    QTimeZone timeZone() const override { return m_zone; }
    QLocale locale() const override { return m_locale; }

    void setNow(const QDateTime &now) { m_now = now; }

private:
    QDateTime m_now;
    QTimeZone m_zone;
    QLocale m_locale;
};
