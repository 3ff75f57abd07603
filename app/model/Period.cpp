#include "Period.h"

#include <algorithm>

namespace Period {

namespace {

QDate localDay(const QDateTime &date, const PeriodClock &clock)
{
    return clock.timeZone().wallTime(date).date();
}

int firstMonthOfPeriod(int month, int reportPeriod)
{
    switch (reportPeriod) {
    case Quarter:
        return (month - 1) / 3 * 3 + 1;
    case Year:
        return 1;
    default:
        return month;
    }
}

YearMonth lastMonth(const PeriodClock &clock)
{
    const QDate last = getLastComponents(clock);
    return {last.year(), last.month()};
}

} // namespace

std::optional<YearMonth> splitMark(qint64 mark)
{
    if (mark <= 0)
        return std::nullopt;
    const QString digits = QString::number(mark);
    if (digits.size() < 5 || digits.size() > 6)
        return std::nullopt;
    const YearMonth month{digits.left(4).toInt(), digits.mid(4).toInt()};
    if (month.month < 1 || month.month > 12)
        return std::nullopt;
    return month;
}

qint64 markOf(const YearMonth &month)
{
    return (QString::number(month.year) + QString::number(month.month)).toLongLong();
}

QDateTime startOfDay(const QDate &day, const PeriodClock &clock)
{
    const ClockZone zone = clock.timeZone();
    // Zones have skipped one day at most.
    for (const QDate existing : {day, day.addDays(1)}) {
        const QDateTime first = zone.startOfDay(existing);
        if (first.isValid())
            return first;
    }
    return {};
}

QDateTime getStartPeriodDateFromDate(const QDateTime &date, int reportPeriod, const PeriodClock &clock)
{
    const QDate day = localDay(date, clock);
    return startOfDay(QDate(day.year(), firstMonthOfPeriod(day.month(), reportPeriod), 1), clock);
}

QDateTime getMonthStartFromDate(const QDateTime &date, const PeriodClock &clock)
{
    return getStartPeriodDateFromDate(date, Month, clock);
}

QDateTime getNormalizedDate(const QDateTime &date, bool isStart, const PeriodClock &clock)
{
    const QDate day = localDay(date, clock);
    return startOfDay(isStart ? day : day.addDays(1), clock);
}

double clearDate(const QDateTime &date, const PeriodClock &clock)
{
    return static_cast<double>(wholeSeconds(startOfDay(localDay(date, clock), clock)));
}

QDate getLastComponents(const PeriodClock &clock)
{
    const QDate today = localDay(clock.now(), clock);
    return QDate(today.year(), today.month(), 1).addDays(-1);
}

qint64 getPeriodToSave(const PeriodClock &clock)
{
    return markOf(lastMonth(clock));
}

qint64 timeIntervalFromInt(qint64 mark, const PeriodClock &clock)
{
    const std::optional<YearMonth> month = splitMark(mark);
    if (!month)
        return 0;
    const QDate following = QDate(month->year, month->month, 1).addMonths(1);
    return wholeSeconds(startOfDay(following, clock)) - 1;
}

bool isLastPeriodSaved(qint64 mark, int *monthsBehind, const PeriodClock &clock)
{
    const std::optional<YearMonth> saved = splitMark(mark);
    if (!saved)
        return false;
    const int behind = lastMonth(clock).index() - saved->index();
    if (monthsBehind)
        *monthsBehind = behind;
    return behind <= 0;
}

int depreciationRounds(qint64 mark, const PeriodClock &clock)
{
    int behind = 0;
    isLastPeriodSaved(mark, &behind, clock);
    return std::max(1, behind);
}

qint64 wholeSeconds(const QDateTime &date)
{
    // Cut toward zero, as the stored dates are.
    return date.toMSecsSinceEpoch() / 1000;
}

} // namespace Period
