// The dynamics report by month over the ten years of the ten-year project (100,000 documents):
// the report's own figures (periods, three ordered statements bucketed in memory) beside
// hand-written SQL that sums the same series per month in the database, in turns in the same
// run (BesideFloor); the ratio is a counter, rows are the report's periods. The project is generated once
// into the folder given (default /tmp/tarvik-bench) and copied before measuring.
//   dynamics_bench [folder] [--benchmark_... options]
#include "BenchProject.h"
#include "BesideFloor.h"
#include "Connector.h"
#include "DynamicsReportData.h"
#include "TenYearProject.h"

#include <QCoreApplication>
#include <QTimeZone>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

Connector *g_connector = nullptr;

// Selling and margin, income and spendings per calendar month, summed by SQLite.
size_t handWritten(sqlite3 *db, qint64 from, qint64 to)
{
    static const char *const statements[] = {
        "SELECT strftime('%Y-%m', d.date, 'unixepoch', 'localtime') AS month, SUM(r.price_cost_sum), "
        "SUM(r.price_cost_sum - r.base_cost_sum) FROM product_doc_row r JOIN product_doc d ON d.id=r.doc_id "
        "WHERE d.doc_type_id IN (12, 13) AND d.is_confirmed=1 AND d.date>=?1 AND d.date<?2 GROUP BY month",
        "SELECT strftime('%Y-%m', date, 'unixepoch', 'localtime') AS month, SUM(doc_sum) FROM money_doc "
        "WHERE doc_type_id=2 AND is_loans=0 AND is_confirmed=1 AND date>=?1 AND date<?2 GROUP BY month",
        "SELECT strftime('%Y-%m', date, 'unixepoch', 'localtime') AS month, SUM(doc_sum) FROM money_doc "
        "WHERE doc_type_id=4 AND is_loans=0 AND is_confirmed=1 AND date>=?1 AND date<?2 GROUP BY month",
    };
    size_t rows = 0;
    for (const char *text : statements) {
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(db, text, -1, &statement, nullptr);
        sqlite3_bind_int64(statement, 1, from);
        sqlite3_bind_int64(statement, 2, to);
        while (sqlite3_step(statement) == SQLITE_ROW)
            ++rows;
        sqlite3_finalize(statement);
    }
    return rows;
}

void dynamicsByMonthTenYears(benchmark::State &state)
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const QDateTime end = TenYearProject::Settings().end;
    const QDate start = end.addYears(-10).date();
    const qint64 from = QDateTime(start.startOfDay()).toSecsSinceEpoch();
    const qint64 to = end.toSecsSinceEpoch() + 31 * 86400;
    BesideFloor::runUnmatched(
        state, "report_to_sql_ratio",
        [&] {
            QList<DynamicsPeriod> dates = DynamicsReportData::periods(start, 1, end, zone);
            const DynamicsRows rows = DynamicsReportData::prepareReportData(*g_connector, dates);
            DynamicsReportData::clearEmptyPeriods(dates, rows);
            return static_cast<size_t>(dates.size());
        },
        [&] { return handWritten(g_connector->getDB(), from, to); });
}

BENCHMARK(dynamicsByMonthTenYears)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return BenchProject::runOnTenYearCopy(argc, argv, QStringLiteral("/tmp/tarvik-bench"),
                                          QStringLiteral("dynamics-work.pdb"), g_connector);
}
