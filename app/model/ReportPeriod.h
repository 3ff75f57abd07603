#pragma once

#include "PeriodClock.h"

#include <QDateTime>
#include <QString>

class Connector;
class Params;

// The period of a report: from, to and the clock whose "now", zone and locale they follow.
// A value (no widgets): the period bar shows one, a report run keeps the one it built, the
// printout and the tab title read it. A single-date report keeps its date as `to` and `from`
// equal to it.
class ReportPeriod
{
public:
    ReportPeriod() = default;
    ReportPeriod(QDateTime from, QDateTime to, const PeriodClock &clock = PeriodClock::system());

    // From 00:00 of the first day of the parameters' report period (month, quarter, year) that
    // holds today, to 00:00 of tomorrow.
    static ReportPeriod current(const Params &params, const PeriodClock &clock = PeriodClock::system());
    // The same with the project's parameters read from the connector; the calendar month when
    // they cannot be read.
    static ReportPeriod current(Connector &connector, const PeriodClock &clock = PeriodClock::system());
    // The same over a calendar month, for when the parameters cannot be read.
    static ReportPeriod currentMonth(const PeriodClock &clock = PeriodClock::system());
    // Today: from 00:00 of today to 00:00 of tomorrow.
    static ReportPeriod today(const PeriodClock &clock = PeriodClock::system());
    // One date (a report "on" a day): both ends are the date as given.
    static ReportPeriod onDate(const QDateTime &date, const PeriodClock &clock = PeriodClock::system());

    QDateTime from() const { return m_from; }
    QDateTime to() const { return m_to; }
    const PeriodClock &clock() const { return *m_clock; }
    bool isValid() const { return m_from.isValid() && m_to.isValid(); }
    // True when the end does not lie after the start, fractions of a second counted (the reads
    // cut both ends to whole seconds later): nothing to report.
    bool isReversed() const;

    // The calendar-day bounds in the clock's zone: 00:00 of from's day and 00:00 of the day after
    // to's day, so the last day is reported whole.
    ReportPeriod dayBounds() const;
    // Seconds since 1970 of the ends, fraction kept, as the reports bind them.
    double fromSeconds() const;
    double toSeconds() const;

    // "Period From: <from> To:<to>" in short dates: the period line of the printouts.
    QString caption() const;
    // head + "<from> To: <to>" in the program's locale's short dates: the tab titles of reports.
    QString title(const QString &head) const;

    friend bool operator==(const ReportPeriod &a, const ReportPeriod &b)
    {
        return a.m_from == b.m_from && a.m_to == b.m_to;
    }

private:
    QDateTime m_from;
    QDateTime m_to;
    const PeriodClock *m_clock = &PeriodClock::system();
};
