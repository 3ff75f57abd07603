// Laying out the printed document journal with the print fonts: taking the rows (which
// measures the table), recording the drawing and cutting it into pages, for 100, 1,000 and
// 10,000 documents (about a year of the ten-year project), a third of them with wrapping texts;
// paging also for 100,000 (a busy shop's year), where a pager that looks at every item per page
// would show its square.
//   print_journal_bench [--benchmark_... options]
#include "Contragent.h"
#include "Manager.h"
#include "MoneyDocument.h"
#include "PrintJournal.h"
#include "PrintRecording.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

std::vector<std::unique_ptr<DocumentModel>> documents(int count)
{
    std::vector<std::unique_ptr<DocumentModel>> list;
    for (int i = 0; i < count; ++i) {
        auto document = std::make_unique<MoneyDocument>();
        document->setDocTypeAndTypeID(DocType::MoneyFromContragent);
        document->setDocNumber(i + 1);
        document->setInnerDate(QDateTime(QDate(2026, 1, 1), QTime(9, 0)).addSecs(i * 600));
        document->setDocSum(1000.25 + i);
        auto *contragent = new Contragent;
        contragent->setName(i % 3 ? QStringLiteral("Northwind")
                                  : QStringLiteral("Contoso Wholesale and Retail"));
        document->setContragent(contragent);
        auto *manager = new Manager;
        manager->setName(QStringLiteral("Ann Smith"));
        document->setManager(manager);
        document->setComment(i % 3 ? QString()
                                   : QStringLiteral("Paid in full after the second reminder; invoice copy "
                                                    "filed with the bank statement"));
        list.push_back(std::move(document));
    }
    return list;
}

QList<const DocumentModel *> rows(const std::vector<std::unique_ptr<DocumentModel>> &list)
{
    QList<const DocumentModel *> result;
    for (const auto &document : list)
        result.append(document.get());
    return result;
}

void insertRows(benchmark::State &state)
{
    const auto list = documents(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        PrintJournal journal;
        journal.insertRows(rows(list));
        benchmark::DoNotOptimize(journal.size());
    }
}

void record(benchmark::State &state)
{
    const auto list = documents(static_cast<int>(state.range(0)));
    PrintJournal journal;
    journal.insertRows(rows(list));
    for (auto _ : state) {
        const PrintRecording recording = journal.record();
        benchmark::DoNotOptimize(recording.items().size());
    }
}

void paginate(benchmark::State &state)
{
    const auto list = documents(static_cast<int>(state.range(0)));
    PrintJournal journal;
    journal.insertRows(rows(list));
    const PrintRecording recording = journal.record();
    qsizetype pages = 0;
    for (auto _ : state) {
        pages = PrintPager::paginate(recording, journal.calculatePrintHeight()).size();
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = static_cast<double>(pages);
}

BENCHMARK(insertRows)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(record)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(paginate)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace
