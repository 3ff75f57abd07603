// Printing the "All" document journal of the last 100, 1,000, 10,000 and 100,000 documents of
// the ten-year project (the last one its ten years; a busy shop's year on the million one), with
// the print fonts, in three steps: taking the rows (PrintJournal::insertRows: the rows made,
// their texts split into lines, the table laid out), recording the drawing (the layout a print
// run pages, and every page's drawing in turn, as the run draws them before it lets each go) and
// paging it. Each beside the journal page's read of the same rows (JournalQueries::load), in
// turns: take_ratio, record_ratio and paging_ratio. take_bytes_per_document is the heap the
// printout holds after taking the rows; record_bytes_per_document the heap the recording holds at
// most (the layout and the largest page's drawing).
//   print_journal_bench [folder] [--million] [--benchmark_... options]
#include "BesideFloor.h"
#include "Connector.h"
#include "JournalQueries.h"
#include "JournalRow.h"
#include "Letterhead.h"
#include "PrintJournal.h"
#include "PrintRecording.h"
#include "ReportBench.h"
#include "TenYearProject.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace {

struct Period
{
    double from = 0;
    double to = 0;
};

double heap()
{
    // Chunks too large for the heap are mapped on their own: counted too.
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

qint64 documentsAfter(Connector &connector, qint64 date)
{
    qint64 count = 0;
    for (const char *table : {"product_doc", "money_doc", "property_doc"}) {
        connector.selectRows(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE date>?").arg(QLatin1String(table)),
                             {date}, [&count](const SqlRow &row) { count += row.integer(0); });
    }
    return count;
}

// The generator dates its documents evenly over the ten years: the last `documents` of them lie in
// that share of the ten years before the end.
Period lastDocuments(Connector &connector, int documents)
{
    static std::map<std::pair<Connector *, int>, Period> known;
    Period &period = known[{&connector, documents}];
    if (period.to > 0)
        return period;
    const TenYearProject::Settings settings;
    const qint64 end = settings.end.toSecsSinceEpoch();
    const qint64 start = settings.end.addYears(-settings.years).toSecsSinceEpoch();
    const qint64 all = std::max<qint64>(1, documentsAfter(connector, start - 1));
    const double share = std::min(1.0, static_cast<double>(documents) / static_cast<double>(all));
    period = {static_cast<double>(end) - share * static_cast<double>(end - start + 1),
              static_cast<double>(end)};
    return period;
}

std::vector<std::unique_ptr<JournalRow>> journalRows(Connector &connector, const Period &period)
{
    return JournalQueries::load(connector, JournalQueries::queriesFor(QStringLiteral("All"), 0), period.from,
                                period.to);
}

QList<const JournalRow *> linesOf(const std::vector<std::unique_ptr<JournalRow>> &rows)
{
    QList<const JournalRow *> lines;
    lines.reserve(static_cast<qsizetype>(rows.size()));
    for (const std::unique_ptr<JournalRow> &row : rows)
        lines.append(row.get());
    return lines;
}

// The printout as the journal page makes it.
std::unique_ptr<PrintJournal> printout(Connector &connector, const QList<const JournalRow *> &lines)
{
    auto journal = std::make_unique<PrintJournal>();
    journal->setTitle(QStringLiteral("Documents Journal"));
    journal->setLetterhead(Letterhead::read(connector));
    journal->insertRows(lines);
    return journal;
}

// Every page drawn in turn, each let go before the next, as a print run draws them; the drawn
// items.
size_t recordPages(PrintJournal &journal, const QList<PageSlice> &slices)
{
    const PrintRecording recording = journal.record(PrintRecording::Mode::Paged);
    size_t items = 0;
    for (const PageSlice &slice : slices)
        items += static_cast<size_t>(recording.onPage(slice).items().size());
    return items;
}

// The same, untimed: the heap the recording holds at most (the layout and the largest page's
// drawing).
double recordingBytes(PrintJournal &journal, const QList<PageSlice> &slices)
{
    const double before = heap();
    const PrintRecording recording = journal.record(PrintRecording::Mode::Paged);
    const double laidOut = heap() - before;
    double largestPage = 0;
    for (const PageSlice &slice : slices) {
        const double pageBefore = heap();
        const PrintRecording page = recording.onPage(slice);
        largestPage = std::max(largestPage, heap() - pageBefore);
    }
    return laidOut + largestPage;
}

// The heap a printout of the lines holds, untimed.
double printoutBytes(Connector &connector, const QList<const JournalRow *> &lines)
{
    const double before = heap();
    const std::unique_ptr<PrintJournal> journal = printout(connector, lines);
    return heap() - before;
}

enum class Step { Take, Record, Page };

void printBesideRead(benchmark::State &state, Connector &connector, int documents, Step step)
{
    const Period period = lastDocuments(connector, documents);
    const std::vector<std::unique_ptr<JournalRow>> rows = journalRows(connector, period);
    const QList<const JournalRow *> lines = linesOf(rows);
    const std::unique_ptr<PrintJournal> laidOut = printout(connector, lines);
    const QList<PageSlice> slices = laidOut->pages();
    const double perDocument = 1.0 / static_cast<double>(std::max<qsizetype>(1, lines.size()));
    const auto read = [&] { return journalRows(connector, period).size(); };
    switch (step) {
    case Step::Take:
        state.counters["take_bytes_per_document"] = printoutBytes(connector, lines) * perDocument;
        BesideFloor::run(
            state, "take_ratio",
            [&] { return static_cast<size_t>(printout(connector, lines)->rows().size()); }, read);
        break;
    case Step::Record: {
        state.counters["record_bytes_per_document"] = recordingBytes(*laidOut, slices) * perDocument;
        size_t items = 0;
        BesideFloor::run(
            state, "record_ratio",
            [&] {
                items = recordPages(*laidOut, slices);
                return static_cast<size_t>(lines.size());
            },
            read);
        state.counters["items"] = static_cast<double>(items);
        break;
    }
    case Step::Page: {
        const PrintRecording recording = laidOut->record(PrintRecording::Mode::Paged);
        BesideFloor::run(
            state, "paging_ratio",
            [&] {
                benchmark::DoNotOptimize(PrintPager::paginate(recording, laidOut->calculatePrintHeight()));
                return static_cast<size_t>(lines.size());
            },
            read);
        break;
    }
    }
    state.counters["pages"] = static_cast<double>(slices.size());
}

void addSize(int documents)
{
    const ReportBench::Reach reach =
        documents >= 100000 ? ReportBench::Reach::WholeFile : ReportBench::Reach::OnePeriod;
    const auto build = [documents](Connector &connector) {
        journalRows(connector, lastDocuments(connector, documents));
    };
    const struct
    {
        const char *name;
        Step step;
    } steps[] = {{"takeRows", Step::Take}, {"recordDrawing", Step::Record}, {"paging", Step::Page}};
    for (const auto &[name, step] : steps) {
        // Paging takes a thousandth of the read: a set number of turns, not the floor's seconds.
        ReportBench::add(
            QStringLiteral("%1/%2").arg(QLatin1String(name)).arg(documents), reach, build,
            [documents, step](benchmark::State &state, Connector &connector) {
                printBesideRead(state, connector, documents, step);
            },
            step == Step::Page ? 20 : 0);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (const int documents : {100, 1000, 10000, 100000})
        addSize(documents);
    return ReportBench::main(argc, argv, QStringLiteral("/tmp/tarvik-bench"),
                             QStringLiteral("print-journal.pdb"));
}
