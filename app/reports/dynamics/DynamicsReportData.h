#pragma once

#include "DynamicsReportRow.h"

#include "ClockZone.h"
#include <QDateTime>
#include <QList>

#include <memory>
#include <vector>

class Connector;

// One period of the dynamics report: from its start (included) to its end (excluded), each
// 00:00 of the first day of a month.
struct DynamicsPeriod
{
    QDateTime start;
    QDateTime end;
    bool operator==(const DynamicsPeriod &) const = default;
};

using DynamicsRows = std::vector<std::shared_ptr<DynamicsReportRow>>;

// The figures of the dynamics report: the periods from a start date up to now, and selling,
// margin, income and spendings per period, each read by one ordered statement over the whole
// range and summed into its period in memory (half to even at two places after every addition).
namespace DynamicsReportData {

// Kind 2 quarter, 3 year, any other a month (the parameters' report period, as every report
// period reads it): from the period holding `startDate` to the one holding `now`, at least one.
QList<DynamicsPeriod> periods(const QDate &startDate, qint64 kind, const QDateTime &now,
                              const ClockZone &zone);

// Selling, Margin, Income and Spendings, one value per period; none when a read fails.
DynamicsRows prepareReportData(Connector &connector, const QList<DynamicsPeriod> &periods);

// Drops the leading periods in which every row is 0, from the periods and every row.
void clearEmptyPeriods(QList<DynamicsPeriod> &periods, const DynamicsRows &rows);

// "1.3.15 - 31.3.15": the first and the last calendar day of the period.
QString periodTitle(const DynamicsPeriod &period, const ClockZone &zone);

} // namespace DynamicsReportData
