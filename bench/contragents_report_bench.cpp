// The counterparties report over the ten years of the ten-year project (100,000 documents),
// built through its page as Apply builds it (reads, tree, rows shown), beside hand-written SQL
// that computes the same figures (start saldo, debit, credit per counterparty), in turns in
// the same run (BesideFloor); the ratio is a counter. The project
// is generated once into the folder given (default /tmp/tarvik-bench) and copied before measuring.
//   contragents_report_bench [folder] [--benchmark_... options]
#include "BenchProject.h"
#include "BesideFloor.h"
#include "Connector.h"
#include "ContragentsReportView.h"
#include "ContragentsReportViewController.h"
#include "PeriodClock.h"
#include "ProjectIndexes.h"
#include "ReportTable.h"
#include "ScriptedShell.h"
#include "TenYearProject.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QHash>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>

namespace {

const QString g_folder = QStringLiteral("/tmp/tarvik-bench");
Connector *g_connector = nullptr;

struct Figures
{
    double start = 0;
    double debit = 0;
    double credit = 0;
};

// The same figures in three plain statements over the union of the document tables.
QHash<qint64, Figures> handWritten(sqlite3 *db, qint64 from, qint64 to)
{
    static const char *const documents =
        "SELECT contragent_id, doc_type_id, date, doc_sum, contragent_balance FROM product_doc WHERE "
        "is_confirmed=1 "
        "UNION ALL SELECT contragent_id, doc_type_id, date, doc_sum, contragent_balance FROM property_doc "
        "WHERE is_confirmed=1 UNION ALL SELECT contragent_id, doc_type_id, date, doc_sum, contragent_balance "
        "FROM money_doc WHERE is_confirmed=1";
    const QByteArray sums =
        QByteArray("SELECT contragent_id, SUM(CASE WHEN doc_type_id IN (2,11,17,20) THEN 0 ELSE "
                   "doc_sum END), SUM(CASE WHEN doc_type_id IN (2,11,17,20) THEN doc_sum ELSE 0 "
                   "END) FROM (") +
        documents + ") WHERE date>?1 AND date<=?2 AND contragent_id<>0 GROUP BY contragent_id";
    const QByteArray firsts = QByteArray("SELECT contragent_id, MIN(date), contragent_balance FROM (") +
                              documents + ") WHERE date>?1 AND contragent_id<>0 GROUP BY contragent_id";
    QHash<qint64, Figures> figures;
    auto run = [&](const char *text, auto take) {
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(db, text, -1, &statement, nullptr);
        sqlite3_bind_int64(statement, 1, from);
        sqlite3_bind_int64(statement, 2, to);
        while (sqlite3_step(statement) == SQLITE_ROW)
            take(statement);
        sqlite3_finalize(statement);
    };
    run("SELECT id, balance FROM contragent",
        [&](sqlite3_stmt *s) { figures[sqlite3_column_int64(s, 0)].start = sqlite3_column_double(s, 1); });
    run(firsts.constData(),
        [&](sqlite3_stmt *s) { figures[sqlite3_column_int64(s, 0)].start = sqlite3_column_double(s, 2); });
    run(sums.constData(), [&](sqlite3_stmt *s) {
        Figures &f = figures[sqlite3_column_int64(s, 0)];
        f.debit = sqlite3_column_double(s, 1);
        f.credit = sqlite3_column_double(s, 2);
    });
    return figures;
}

size_t reportBuild(ContragentsReportViewController &report, const QDateTime &from, const QDateTime &to)
{
    report.view()->periodBar()->dateFrom()->setDateTime(from);
    report.view()->periodBar()->dateTo()->setDateTime(to);
    report.updateReport();
    return static_cast<size_t>(report.view()->shownRows().size());
}

void counterpartiesReportTenYears(benchmark::State &state)
{
    const QDateTime end = TenYearProject::Settings().end;
    const QDateTime start = end.addYears(-10).addDays(-1);
    const qint64 from = start.toSecsSinceEpoch();
    const qint64 to = end.toSecsSinceEpoch();
    ScriptedShell shell(*g_connector);
    const FixedPeriodClock clock(end, QTimeZone::utc());
    ContragentsReportViewController report;
    report.setClock(&clock);
    report.loadNib();
    report.instantiateMainView();
    report.prepareData();
    // Shown lines against the SQL's counterparties: rows of another shape.
    BesideFloor::runUnmatched(
        state, "report_to_sql_ratio", [&] { return reportBuild(report, start, end); },
        [&] { return static_cast<size_t>(handWritten(g_connector->getDB(), from, to).size()); });
}

BENCHMARK(counterpartiesReportTenYears)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return BenchProject::runOnTenYearCopy(argc, argv, g_folder, QStringLiteral("contragents-report-work.pdb"),
                                          g_connector);
}
