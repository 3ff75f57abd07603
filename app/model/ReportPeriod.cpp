#include "ReportPeriod.h"

#include "Formatting.h"
#include "Params.h"
#include "Period.h"

#include <Connector.h>

#include <QCoreApplication>
#include <QLocale>

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("ReportPeriod", text);
}

qint64 ceilSeconds(const QDateTime &moment)
{
    const qint64 ms = moment.toMSecsSinceEpoch();
    return ms / 1000 + (ms % 1000 > 0 ? 1 : 0);
}
} // namespace

ReportPeriod::ReportPeriod(QDateTime from, QDateTime to, const PeriodClock &clock)
    : m_from(std::move(from)), m_to(std::move(to)), m_clock(&clock)
{}

ReportPeriod ReportPeriod::current(const Params &params, const PeriodClock &clock)
{
    const QDateTime now = clock.now();
    return {Period::getStartPeriodDateFromDate(now, static_cast<int>(params.reportPeriod()), clock),
            Period::getNormalizedDate(now, false, clock), clock};
}

ReportPeriod ReportPeriod::current(Connector &connector, const PeriodClock &clock)
{
    const std::unique_ptr<Params> params = connector.get<Params>(1);
    return params ? current(*params, clock) : currentMonth(clock);
}

ReportPeriod ReportPeriod::currentMonth(const PeriodClock &clock)
{
    const QDateTime now = clock.now();
    return {Period::getMonthStartFromDate(now, clock), Period::getNormalizedDate(now, false, clock), clock};
}

ReportPeriod ReportPeriod::today(const PeriodClock &clock)
{
    const QDateTime now = clock.now();
    return {Period::getNormalizedDate(now, true, clock), Period::getNormalizedDate(now, false, clock), clock};
}

ReportPeriod ReportPeriod::onDate(const QDateTime &date, const PeriodClock &clock)
{
    return {date, date, clock};
}

bool ReportPeriod::isReversed() const
{
    return m_to <= m_from;
}

double ReportPeriod::fromSeconds() const
{
    return static_cast<double>(m_from.toMSecsSinceEpoch()) / 1000.0;
}

double ReportPeriod::toSeconds() const
{
    return static_cast<double>(m_to.toMSecsSinceEpoch()) / 1000.0;
}

QString ReportPeriod::dateCondition(const QString &column)
{
    return afterCondition(column) + QStringLiteral(" AND ") + column + QStringLiteral("<?");
}

QString ReportPeriod::afterCondition(const QString &column)
{
    return column + QStringLiteral(">=?");
}

qint64 ReportPeriod::firstSecond() const
{
    return ceilSeconds(m_from);
}

qint64 ReportPeriod::endSecond() const
{
    return ceilSeconds(m_to);
}

QVariantList ReportPeriod::bounds() const
{
    return {firstSecond(), endSecond()};
}

bool ReportPeriod::holds(qint64 seconds) const
{
    return seconds >= firstSecond() && seconds < endSecond();
}

QString ReportPeriod::caption() const
{
    return tr("Period From: ") + Formatting::shortDateText(m_from) + tr(" To:") +
           Formatting::shortDateText(m_to);
}

QString ReportPeriod::title(const QString &head) const
{
    const ClockZone zone = m_clock->timeZone();
    return head + Formatting::shortDateText(m_from, zone) + tr(" To: ") +
           Formatting::shortDateText(m_to, zone);
}
