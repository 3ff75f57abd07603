#pragma once

#include "PeriodClock.h"

#include <QDate>
#include <QDateTime>

#include <optional>

// Calendar arithmetic of report periods and month marks. A month mark names one calendar month
// as the year's digits followed by the month without a leading zero (20162 is February 2016,
// 201610 October 2016); 0 means no month. Marks are stored in that form, but every comparison
// goes through the month index year x 12 + month, so December is month 12 like any other.
// Day boundaries are calendar days (the next day's first moment), never a fixed 86,400 s.
namespace Period {

enum ReportPeriod { Month = 1, Quarter = 2, Year = 3 };

struct YearMonth
{
    int year = 0;
    int month = 0; // 1..12

    int index() const { return year * 12 + month; }
};

// The year and month a mark names; nothing for 0, negative or malformed marks.
std::optional<YearMonth> splitMark(qint64 mark);
qint64 markOf(const YearMonth &month);

// A calendar day's first moment in the clock's time zone (ClockZone::startOfDay); for a day the
// zone skipped whole, the next day's, so a period ending as that day begins ends where it would have.
QDateTime startOfDay(const QDate &day, const PeriodClock &clock = PeriodClock::system());

// 00:00 on the first day of the report period (month, quarter or year; anything else counts
// as month) that contains the date.
QDateTime getStartPeriodDateFromDate(const QDateTime &date, int reportPeriod,
                                     const PeriodClock &clock = PeriodClock::system());
// 00:00 on day 1 of the date's calendar month, whatever the report period.
QDateTime getMonthStartFromDate(const QDateTime &date, const PeriodClock &clock = PeriodClock::system());
// 00:00 of the date's day, or 00:00 of the following calendar day when isStart is false.
QDateTime getNormalizedDate(const QDateTime &date, bool isStart,
                            const PeriodClock &clock = PeriodClock::system());
// Seconds since 1970 of 00:00 of the date's day.
double clearDate(const QDateTime &date, const PeriodClock &clock = PeriodClock::system());

// The last day of the calendar month before the current one.
QDate getLastComponents(const PeriodClock &clock = PeriodClock::system());
// The mark of the calendar month before the current one.
qint64 getPeriodToSave(const PeriodClock &clock = PeriodClock::system());
// The last second (23:59:59) of the marked month in whole seconds since 1970; 0 for no month.
qint64 timeIntervalFromInt(qint64 mark, const PeriodClock &clock = PeriodClock::system());
// Whether the month before the current one is closed by the mark: true when the months behind
// (last month's index minus the mark's) are 0 or fewer. A mark of 0 answers false and leaves
// monthsBehind untouched.
bool isLastPeriodSaved(qint64 mark, int *monthsBehind = nullptr,
                       const PeriodClock &clock = PeriodClock::system());
// Depreciation rounds of a closing from the mark: one per month behind, at least one.
int depreciationRounds(qint64 mark, const PeriodClock &clock = PeriodClock::system());

// Seconds since 1970, the fraction cut off.
qint64 wholeSeconds(const QDateTime &date);

} // namespace Period
