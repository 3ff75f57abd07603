#pragma once

#include "PeriodClock.h"

#include <QDateTime>
#include <QString>
#include <QVariantList>

class Connector;
class Params;

// The period of a report: from, to and the clock whose "now", zone and locale they follow.
// A value (no widgets): the period bar shows one, a report run keeps the one it built, the
// printout and the tab title read it. A single-date report keeps its date as `to` and `from`
// equal to it.
//
// A period runs from From's moment, included, to To's moment, not included, in every report,
// statement and the journal, so two adjacent periods never both count a document nor both
// leave it out. To is the moment the period ends: a day's report runs from 00:00 of the day to
// 00:00 of the next.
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

    // Seconds since 1970 of the ends, fraction kept.
    double fromSeconds() const;
    double toSeconds() const;

    // The one condition every read of a period puts on a date column ("date>=? AND date<?"),
    // bound with `firstSecond()` and `endSecond()` in that order (`bounds()`).
    static QString dateCondition(const QString &column = QStringLiteral("date"));
    // The condition on what follows the period ("date>=?", bound with `endSecond()`).
    static QString afterCondition(const QString &column = QStringLiteral("date"));
    // The first whole second at or after each end. Documents are dated in whole seconds, so
    // these bound the same documents as the moments themselves.
    qint64 firstSecond() const;
    qint64 endSecond() const;
    QVariantList bounds() const;
    // Whether a document dated at `seconds` since 1970 lies in the period.
    bool holds(qint64 seconds) const;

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
