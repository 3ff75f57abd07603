// The dynamics report by month over the ten years of the project: the report's own figures
// (periods, three ordered statements bucketed in memory) beside hand-written SQL that sums the
// same series per month in the database, in turns in the same run (BesideFloor); the ratio is a
// counter, rows are the report's periods. The floor: for each series one statement over the
// months, each month's sum searched on the date index (no sorter, no date formatting per row).
//   dynamics_bench [folder] [--million] [--benchmark_... options]
#include "BesideFloor.h"
#include "ClockZone.h"
#include "Connector.h"
#include "DynamicsReportData.h"
#include "ReportBench.h"
#include "TenYearProject.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

struct Months
{
    QDate start;
    QDateTime end;
    ClockZone zone; // the program's: the C library's local time
    // "(start, end), ..." of every month, as the statements' list of periods.
    QByteArray values;
};

Months tenYears()
{
    Months months;
    months.end = TenYearProject::Settings().end;
    months.start = months.end.addYears(-10).date();
    QStringList pairs;
    for (const DynamicsPeriod &period : DynamicsReportData::periods(months.start, 1, months.end, months.zone))
        pairs.append(QStringLiteral("(%1,%2)")
                         .arg(period.start.toSecsSinceEpoch())
                         .arg(period.end.toSecsSinceEpoch()));
    months.values = pairs.join(QLatin1Char(',')).toLatin1();
    return months;
}

// Selling and margin, income and spendings per month, summed by SQLite.
size_t handWritten(sqlite3 *db, const QByteArray &months)
{
    const QByteArray sales =
        "WITH p(s, e) AS (VALUES " + months +
        ") SELECT s, (SELECT TOTAL(r.price_cost_sum) || ' ' || TOTAL(r.price_cost_sum - r.base_cost_sum) "
        "FROM product_doc d JOIN product_doc_row r ON r.doc_id=d.id WHERE d.date>=s AND d.date<e AND "
        "d.doc_type_id IN (12, 13) AND d.is_confirmed=1) FROM p";
    const auto money = [&months](int kind) {
        return "WITH p(s, e) AS (VALUES " + months +
               ") SELECT s, (SELECT TOTAL(doc_sum) FROM money_doc WHERE date>=s AND date<e AND doc_type_id=" +
               QByteArray::number(kind) + " AND is_loans=0 AND is_confirmed=1) FROM p";
    };
    size_t rows = 0;
    for (const QByteArray &text : {sales, money(2), money(4)})
        BesideFloor::eachRow(db, text.constData(), [&rows](sqlite3_stmt *) { ++rows; });
    return rows / 3;
}

size_t reportPeriods(Connector &connector, const Months &months)
{
    QList<DynamicsPeriod> dates = DynamicsReportData::periods(months.start, 1, months.end, months.zone);
    const DynamicsRows rows = DynamicsReportData::prepareReportData(connector, dates);
    DynamicsReportData::clearEmptyPeriods(dates, rows);
    return static_cast<size_t>(dates.size());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ReportBench::add(
        QStringLiteral("dynamicsByMonthTenYears"), ReportBench::Reach::WholeFile,
        [](Connector &connector) { reportPeriods(connector, tenYears()); },
        [](benchmark::State &state, Connector &connector) {
            const Months months = tenYears();
            BesideFloor::run(
                state, "report_to_sql_ratio", [&] { return reportPeriods(connector, months); },
                [&] { return handWritten(connector.getDB(), months.values); });
        });
    return ReportBench::main(argc, argv, QStringLiteral("/tmp/tarvik-bench"), QStringLiteral("dynamics.pdb"));
}
