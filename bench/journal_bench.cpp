// Opening the "All" document journal on the ten-year project of 100,000 documents: one month
// and one year of documents read, merged and sorted, and the same through the journal page
// (read, handed to the table, the tab title set). Beside the journal's read, in the same run and
// in turns, the hand-written SQL that returns the same rows with the same names (one statement
// per document table, names joined) into plain structs: sql_ratio is the journal's time over
// it, bytes_per_document the heap the listed lines hold. The project is generated once
// into the folder given (default /tmp/tarvik-bench) and copied before measuring.
//   journal_bench [folder] [--benchmark_... options]
#include "BenchProject.h"
#include "BesideFloor.h"
#include "Connector.h"
#include "DocumentJournalView.h"
#include "DocumentJournalViewController.h"
#include "JournalQueries.h"
#include "PeriodClock.h"
#include "ScriptedShell.h"
#include "TenYearProject.h"

#include <QApplication>
#include <QDateTimeEdit>

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const QString g_folder = QStringLiteral("/tmp/tarvik-bench");
Connector *g_connector = nullptr;

// The last month and the last year of the project's ten years.
struct Period
{
    QDateTime from;
    QDateTime to;
};

Period period(int months)
{
    const QDateTime end = TenYearProject::Settings().end;
    return {end.addMonths(-months), end};
}

void readJournal(benchmark::State &state)
{
    const Period span = period(static_cast<int>(state.range(0)));
    const auto queries = JournalQueries::queriesFor(QStringLiteral("All"), 0);
    size_t rows = 0;
    for (auto _ : state) {
        const auto documents = JournalQueries::load(*g_connector, queries, span.from.toSecsSinceEpoch(),
                                                    span.to.toSecsSinceEpoch());
        rows = documents.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["documents"] = static_cast<double>(rows);
}

// One journal line as the table shows it.
struct JournalLine
{
    sqlite3_int64 id, number, date, kind;
    bool confirmed, correction;
    double sum;
    std::string contragent, from, to, manager, comment, item;
};

std::string text(sqlite3_stmt *statement, int column)
{
    const auto *value = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
    return value ? std::string(value) : std::string();
}

// The base columns, then the family's three names (from, to, caption item).
void readLines(sqlite3 *db, const char *sql, const Period &span, std::vector<JournalLine> &lines)
{
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    sqlite3_bind_int64(statement, 1, span.from.toSecsSinceEpoch());
    sqlite3_bind_int64(statement, 2, span.to.toSecsSinceEpoch());
    while (sqlite3_step(statement) == SQLITE_ROW) {
        lines.push_back({sqlite3_column_int64(statement, 0), sqlite3_column_int64(statement, 1),
                         sqlite3_column_int64(statement, 2), sqlite3_column_int64(statement, 3),
                         sqlite3_column_int(statement, 4) != 0, sqlite3_column_int(statement, 5) != 0,
                         sqlite3_column_double(statement, 6), text(statement, 7), text(statement, 8),
                         text(statement, 9), text(statement, 10), text(statement, 11), text(statement, 12)});
    }
    sqlite3_finalize(statement);
}

size_t handWritten(sqlite3 *db, const Period &span)
{
    std::vector<JournalLine> lines;
    readLines(db,
              "SELECT d.id, d.doc_number, d.date, d.doc_type_id, d.is_confirmed, d.is_correction, d.doc_sum, "
              "c.name, s1.name, s2.name, m.name, d.comment, '' FROM product_doc d "
              "LEFT JOIN contragent c ON c.id=d.contragent_id LEFT JOIN stock s1 ON s1.id=d.stock_from_id "
              "LEFT JOIN stock s2 ON s2.id=d.stock_to_id LEFT JOIN manager m ON m.id=d.manager_id "
              "WHERE d.date>?1 AND d.date<=?2",
              span, lines);
    readLines(
        db,
        "SELECT d.id, d.doc_number, d.date, d.doc_type_id, d.is_confirmed, d.is_correction, d.doc_sum, "
        "c.name, a1.name, a2.name, m.name, d.comment, e.name FROM money_doc d "
        "LEFT JOIN contragent c ON c.id=d.contragent_id LEFT JOIN account a1 ON a1.id=d.account_from_id "
        "LEFT JOIN account a2 ON a2.id=d.account_to_id LEFT JOIN manager m ON m.id=d.manager_id "
        "LEFT JOIN expend e ON e.id=d.expend_id WHERE d.date>?1 AND d.date<=?2",
        span, lines);
    readLines(db,
              "SELECT d.id, d.doc_number, d.date, d.doc_type_id, d.is_confirmed, d.is_correction, d.doc_sum, "
              "c.name, '', '', m.name, d.comment, p.name FROM property_doc d "
              "LEFT JOIN contragent c ON c.id=d.contragent_id LEFT JOIN manager m ON m.id=d.manager_id "
              "LEFT JOIN property p ON p.id=d.property_id WHERE d.date>?1 AND d.date<=?2",
              span, lines);
    std::stable_sort(lines.begin(), lines.end(),
                     [](const JournalLine &a, const JournalLine &b) { return a.date < b.date; });
    return lines.size();
}

// The journal's read beside the hand-written one, in turns, and the heap its lines hold.
void journalBesideSql(benchmark::State &state)
{
    const Period span = period(static_cast<int>(state.range(0)));
    const auto queries = JournalQueries::queriesFor(QStringLiteral("All"), 0);
    double bytes = 0;
    size_t rows = 0;
    BesideFloor::run(
        state, "sql_ratio",
        [&] {
            const size_t before = mallinfo2().uordblks;
            const auto lines =
                JournalQueries::load(*g_connector, queries, span.from.toMSecsSinceEpoch() / 1000.0,
                                     span.to.toMSecsSinceEpoch() / 1000.0);
            bytes = static_cast<double>(mallinfo2().uordblks) - static_cast<double>(before);
            rows = lines.size();
            return rows;
        },
        [&] { return handWritten(g_connector->getDB(), span); });
    state.counters["documents"] = static_cast<double>(rows);
    state.counters["bytes_per_document"] = rows ? bytes / static_cast<double>(rows) : 0;
}

void openJournalPage(benchmark::State &state)
{
    const Period span = period(static_cast<int>(state.range(0)));
    ScriptedShell shell(*g_connector);
    const FixedPeriodClock clock(span.to.addSecs(-3600), QTimeZone::utc());
    size_t rows = 0;
    for (auto _ : state) {
        DocumentJournalViewController journal;
        journal.setClock(&clock);
        journal.setDocumentTypes(QStringLiteral("All"));
        journal.loadNib();
        journal.instantiateMainView();
        journal.prepareData();
        journal.dateFrom()->setDateTime(span.from);
        journal.dateTo()->setDateTime(span.to);
        journal.updateJournal();
        rows = journal.view()->documents().size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["documents"] = static_cast<double>(rows);
}

BENCHMARK(readJournal)->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK(journalBesideSql)->Arg(1)->Arg(12)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(openJournalPage)->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return BenchProject::runOnTenYearCopy(argc, argv, g_folder, QStringLiteral("journal-work.pdb"),
                                          g_connector);
}
