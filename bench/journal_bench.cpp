// Opening the "All" document journal on the ten-year project of 100,000 documents: one month
// and one year of documents read, merged and sorted, and the same through the journal page
// (read, handed to the table, the tab title set). The project is generated once into the
// folder given (default /tmp/tarvik-bench) and copied before measuring.
//   journal_bench [folder] [--benchmark_... options]
#include "BenchProject.h"
#include "Connector.h"
#include "DocumentJournalView.h"
#include "DocumentJournalViewController.h"
#include "DocumentModel.h"
#include "JournalQueries.h"
#include "PeriodClock.h"
#include "ScriptedShell.h"
#include "TenYearProject.h"

#include <QApplication>
#include <QDateTimeEdit>

#include <benchmark/benchmark.h>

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
BENCHMARK(openJournalPage)->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return BenchProject::runOnTenYearCopy(argc, argv, g_folder, QStringLiteral("journal-work.pdb"),
                                          g_connector);
}
