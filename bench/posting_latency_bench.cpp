// Posting latency on projects of 1,000, 10,000 and 100,000 documents written by the ten-year
// generator: single confirmations of a sale that settles open purchases and of a purchase,
// each beside the floor, one transaction with the same number of row writes under the same
// journal settings; and a purchase that settles a counterparty's 200 open sales (spread over the
// file as ten years leave them) beside a floor that writes as many rows on as many pages in one
// transaction.
// One benchmark per project size and journal setting ("stored": as the program stores,
// "no_disk_wait": synchronous=OFF on both sides); its time is the sale's median, the medians
// and the ratios to the floors (`sale_ratio`, `purchase_ratio`, `settling_purchase_ratio`)
// are counters. Projects are generated once into the folder given (default /tmp/tarvik-bench;
// the 100,000-document one takes a while) and copied before measuring.
//   posting_latency_bench [folder] [--sizes 1000,10000,100000] [--repeat 15] [--benchmark_...]
#include "BenchArguments.h"
#include "Connector.h"
#include "Contragent.h"
#include "DocumentModel.h"
#include "ProjectConsistency.h"
#include "ProjectIndexes.h"
#include "TenYearProject.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

namespace {

// With TARVIK_BENCH_SLOW set, statements slower than half a millisecond are printed.
int printSlowStatement(unsigned, void *, void *statement, void *nanoseconds)
{
    const double milliseconds = *static_cast<sqlite3_int64 *>(nanoseconds) / 1e6;
    if (milliseconds > 0.5)
        std::fprintf(stderr, "%8.2f ms  %s\n", milliseconds,
                     sqlite3_sql(static_cast<sqlite3_stmt *>(statement)));
    return 0;
}

void traceSlowStatements(sqlite3 *db)
{
    const bool slow = qEnvironmentVariableIsSet("TARVIK_BENCH_SLOW");
    sqlite3_trace_v2(db, slow ? SQLITE_TRACE_PROFILE : 0, slow ? printSlowStatement : nullptr, nullptr);
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Figures
{
    double sale = 0, purchase = 0, floor = 0;
    double writes = 0;
};

struct SettlingFigures
{
    double purchase = 0, floor = 0;
    double statements = 0, writes = 0, pages = 0, floorPages = 0;
};

// What one transaction took and wrote.
struct Written
{
    double milliseconds = 0;
    int rows = 0;
    int pages = 0;
};

constexpr int openSales = 200;

void exec(sqlite3 *db, const QByteArray &sql)
{
    sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
}

double scalar(sqlite3 *db, const QByteArray &sql)
{
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr);
    const double value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_double(statement, 0) : 0;
    sqlite3_finalize(statement);
    return value;
}

// Pages written to the file since the last call.
int pagesWritten(sqlite3 *db)
{
    int current = 0, highwater = 0;
    sqlite3_db_status(db, SQLITE_DBSTATUS_CACHE_WRITE, &current, &highwater, 1);
    return current;
}

int countStatement(unsigned, void *count, void *, void *)
{
    ++*static_cast<int *>(count);
    return 0;
}

// Confirmed sales spread evenly over the file, as a counterparty's sales of ten years lie.
std::vector<qint64> spreadSales(sqlite3 *db)
{
    std::vector<qint64> all;
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT id FROM product_doc WHERE doc_type_id=12 AND is_confirmed=1 ORDER BY id",
                       -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW)
        all.push_back(sqlite3_column_int64(statement, 0));
    sqlite3_finalize(statement);
    std::vector<qint64> chosen;
    for (int i = 0; i < openSales && all.size() >= openSales; ++i)
        chosen.push_back(all[all.size() * i / openSales]);
    return chosen;
}

// Makes the sales open debts of the counterparty, each owing its whole sum, and the counterparty
// owe exactly their sum; gives that sum.
double armSettlement(sqlite3 *db, qint64 contragent, const std::vector<qint64> &sales)
{
    exec(db, "BEGIN IMMEDIATE");
    sqlite3_stmt *open = nullptr;
    sqlite3_prepare_v2(db, "UPDATE product_doc SET contragent_id=?, left_to_pay=doc_sum WHERE id=?", -1,
                       &open, nullptr);
    for (const qint64 id : sales) {
        sqlite3_bind_int64(open, 1, contragent);
        sqlite3_bind_int64(open, 2, id);
        sqlite3_step(open);
        sqlite3_reset(open);
    }
    sqlite3_finalize(open);
    const QByteArray party = QByteArray::number(contragent);
    const double debt =
        std::round(scalar(db, "SELECT total(left_to_pay) FROM product_doc WHERE contragent_id=" + party +
                                  " AND left_to_pay>0 AND is_confirmed=1") *
                   100) /
        100;
    exec(db, "UPDATE contragent SET balance=" + QByteArray::number(-debt, 'f', 2) + " WHERE id=" + party);
    exec(db, "COMMIT");
    return debt;
}

// A table of one row per page, so that writing a row writes its own page.
void makePageTable(sqlite3 *db, int rows)
{
    const int filler = static_cast<int>(scalar(db, "PRAGMA page_size")) * 3 / 4;
    exec(db, "CREATE TABLE IF NOT EXISTS bench_pages (id INTEGER PRIMARY KEY, amount REAL, filler BLOB)");
    exec(db, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<" +
                 QByteArray::number(rows) + ") INSERT OR IGNORE INTO bench_pages SELECT i, 0, zeroblob(" +
                 QByteArray::number(filler) + ") FROM n");
}

// One transaction that writes as many rows on as many pages of the file (the first page, which
// every commit writes, among them) as `like` did, same settings.
Written pageFloor(sqlite3 *db, const Written &like)
{
    const int pages = std::max(1, like.pages - 1);
    const int rows = std::max(pages, like.rows);
    const qint64 stride =
        std::max<qint64>(1, static_cast<qint64>(scalar(db, "SELECT count(*) FROM bench_pages")) / pages);
    sqlite3_stmt *update = nullptr;
    sqlite3_prepare_v2(db, "UPDATE bench_pages SET amount=amount+1 WHERE id=?", -1, &update, nullptr);
    pagesWritten(db);
    QElapsedTimer timer;
    timer.start();
    exec(db, "BEGIN IMMEDIATE");
    // A page's rows one after another, so no page leaves the cache and is written twice.
    for (int i = 0; i < rows; ++i) {
        sqlite3_bind_int64(update, 1, 1 + static_cast<qint64>(i) * pages / rows * stride);
        sqlite3_step(update);
        sqlite3_reset(update);
    }
    exec(db, "COMMIT");
    Written floor;
    floor.milliseconds = timer.nsecsElapsed() / 1e6;
    floor.rows = rows;
    floor.pages = pagesWritten(db);
    sqlite3_finalize(update);
    return floor;
}

// One transaction of `writes` row updates on a table of the same file, same settings.
double floorMilliseconds(sqlite3 *db, int writes)
{
    sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS bench_floor (id INTEGER PRIMARY KEY, amount REAL)", nullptr,
                 nullptr, nullptr);
    for (int id = 1; id <= 200; ++id)
        sqlite3_exec(db,
                     QByteArray("INSERT OR IGNORE INTO bench_floor (id, amount) VALUES (" +
                                QByteArray::number(id) + ", 0)")
                         .constData(),
                     nullptr, nullptr, nullptr);
    sqlite3_stmt *update = nullptr;
    sqlite3_prepare_v2(db, "UPDATE bench_floor SET amount=amount+1 WHERE id=?", -1, &update, nullptr);
    QElapsedTimer timer;
    timer.start();
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (int i = 0; i < writes; ++i) {
        sqlite3_bind_int64(update, 1, 1 + i % 200);
        sqlite3_step(update);
        sqlite3_reset(update);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    const double elapsed = timer.nsecsElapsed() / 1e6;
    sqlite3_finalize(update);
    return elapsed;
}

// One confirmation, timed; its row writes counted.
bool timeConfirmation(TenYearProject &project, std::unique_ptr<DocumentModel> document, sqlite3 *db,
                      std::vector<double> &times, std::vector<double> &writes)
{
    if (!document)
        return true;
    const int before = sqlite3_total_changes(db);
    QElapsedTimer timer;
    timer.start();
    const bool posted = project.confirm(*document);
    const double elapsed = timer.nsecsElapsed() / 1e6;
    if (!posted) {
        std::fprintf(stderr, "refused: %s\n", qPrintable(project.lastAlert()));
        return false;
    }
    times.push_back(elapsed);
    writes.push_back(sqlite3_total_changes(db) - before);
    return true;
}

// One settling purchase, timed; false when posting refused it or left a sale open. With
// `statements`, the statements of the confirmation are counted into it.
bool timeSettlingPurchase(TenYearProject &project, sqlite3 *db, qint64 party,
                          const std::vector<qint64> &sales, Written &written, int *statements = nullptr)
{
    const double debt = armSettlement(db, party, sales);
    std::unique_ptr<DocumentModel> purchase = project.preparePurchase(party, debt);
    if (statements)
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, countStatement, statements);
    pagesWritten(db);
    const int before = sqlite3_total_changes(db);
    QElapsedTimer timer;
    timer.start();
    const bool posted = project.confirm(*purchase);
    written.milliseconds = timer.nsecsElapsed() / 1e6;
    written.rows = sqlite3_total_changes(db) - before;
    written.pages = pagesWritten(db);
    traceSlowStatements(db);
    const QByteArray open =
        "SELECT count(*) FROM product_doc WHERE contragent_id=" + QByteArray::number(party) +
        " AND left_to_pay>0";
    if (posted && scalar(db, open) == 0)
        return true;
    std::fprintf(stderr, "settling purchase: %s\n",
                 posted ? "sales left open" : qPrintable(project.lastAlert()));
    return false;
}

// The settling purchase and its page-matched floor alternate, as the confirmations above.
bool measureSettling(Connector &connector, TenYearProject &project, int repeat, SettlingFigures &figures)
{
    sqlite3 *db = connector.getDB();
    Contragent party;
    party.setName(QStringLiteral("Settling counterparty"));
    const std::vector<qint64> sales = spreadSales(db);
    if (sales.size() != openSales || connector.insert(party) != 1)
        return false;
    Written purchase;
    int statements = 0;
    if (!timeSettlingPurchase(project, db, party.id(), sales, purchase, &statements))
        return false;
    makePageTable(db, std::max(2000, 2 * purchase.pages));
    std::vector<double> purchases, floors, writes, pages, floorPages;
    for (int i = 0; i < repeat; ++i) {
        if (!timeSettlingPurchase(project, db, party.id(), sales, purchase))
            return false;
        const Written floor = pageFloor(db, purchase);
        purchases.push_back(purchase.milliseconds);
        writes.push_back(purchase.rows);
        pages.push_back(purchase.pages);
        floors.push_back(floor.milliseconds);
        floorPages.push_back(floor.pages);
    }
    figures.purchase = median(purchases);
    figures.floor = median(floors);
    figures.statements = statements;
    figures.writes = median(writes);
    figures.pages = median(pages);
    figures.floorPages = median(floorPages);
    return true;
}

// Confirmations and floors alternate, so both meet the disk in the same state.
bool measure(const QString &pristine, const QString &work, int documents, int repeat, bool synced,
             Figures &figures, SettlingFigures &settling)
{
    Connector::removeProjectFile(work);
    if (!QFile::copy(pristine, work))
        return false;
    Connector connector;
    connector.setOpeningStatements(ProjectIndexes::statements());
    TenYearProject::Settings settings;
    settings.documents = documents;
    TenYearProject project(connector, settings);
    if (!project.open(work))
        return false;
    if (!synced)
        connector.execService(QStringLiteral("PRAGMA synchronous=OFF"));
    sqlite3 *db = connector.getDB();
    std::vector<double> sales, purchases, floors, writes;
    // The first confirmations warm the statement cache, close a month if one is due and
    // give the number of row writes of the floor.
    for (int warm = 0; warm < 2; ++warm) {
        if (!timeConfirmation(project, project.prepareSettlingSale(), db, sales, writes) ||
            !timeConfirmation(project, project.preparePurchase(), db, purchases, writes))
            return false;
    }
    sales.clear();
    purchases.clear();
    const int floorWrites = static_cast<int>(median(writes));
    floorMilliseconds(db, floorWrites);
    traceSlowStatements(db);
    writes.clear();
    for (int i = 0; i < repeat; ++i) {
        if (!timeConfirmation(project, project.prepareSettlingSale(), db, sales, writes))
            return false;
        floors.push_back(floorMilliseconds(db, floorWrites));
        if (!timeConfirmation(project, project.preparePurchase(), db, purchases, writes))
            return false;
        floors.push_back(floorMilliseconds(db, floorWrites));
    }
    figures.writes = median(writes);
    figures.sale = median(sales);
    figures.purchase = median(purchases);
    figures.floor = median(floors);
    if (!measureSettling(connector, project, repeat, settling))
        return false;
    connector.close();
    Connector::removeProjectFile(work);
    return true;
}

struct Options
{
    QString folder = QStringLiteral("/tmp/tarvik-bench");
    QList<int> sizes{1000, 10000, 100000};
    int repeat = 15;
};

void setCounters(benchmark::State &state, const Figures &figures, const SettlingFigures &settling)
{
    state.counters["sale_ms"] = figures.sale;
    state.counters["purchase_ms"] = figures.purchase;
    state.counters["writes"] = figures.writes;
    state.counters["floor_ms"] = figures.floor;
    state.counters["sale_ratio"] = figures.sale / figures.floor;
    state.counters["purchase_ratio"] = figures.purchase / figures.floor;
    state.counters["settling_ms"] = settling.purchase;
    state.counters["settling_statements"] = settling.statements;
    state.counters["settling_writes"] = settling.writes;
    state.counters["settling_pages"] = settling.pages;
    state.counters["settling_floor_ms"] = settling.floor;
    state.counters["settling_floor_pages"] = settling.floorPages;
    state.counters["settling_purchase_ratio"] = settling.purchase / settling.floor;
}

// The sale's median by journal setting and size, for the growth line.
std::map<std::pair<bool, int>, double> g_sales;

void latency(benchmark::State &state, const Options &options, int size, bool synced)
{
    const QString pristine = QStringLiteral("%1/project-%2.pdb").arg(options.folder).arg(size);
    const QString work = QStringLiteral("%1/work-%2.pdb").arg(options.folder).arg(size);
    Figures figures;
    SettlingFigures settling;
    for (auto _ : state) {
        if (!TenYearProject::ensureFile(pristine, size) ||
            !measure(pristine, work, size, options.repeat, synced, figures, settling)) {
            state.SkipWithError("could not measure");
            return;
        }
        state.SetIterationTime(figures.sale / 1000);
    }
    setCounters(state, figures, settling);
    g_sales[{synced, size}] = figures.sale;
}

Options parse(int &argc, char **argv)
{
    const BenchArguments arguments =
        BenchArguments::take(argc, argv,
                             {QStringLiteral("[folder] [--sizes 1000,10000,100000] [--repeat 15]"),
                              {},
                              {QStringLiteral("--sizes"), QStringLiteral("--repeat")}});
    Options options;
    options.folder = arguments.path(0, options.folder);
    const QString sizes = arguments.value(QStringLiteral("--sizes"));
    if (!sizes.isEmpty()) {
        options.sizes.clear();
        for (const QString &size : sizes.split(QLatin1Char(',')))
            options.sizes.append(size.toInt());
    }
    options.repeat = arguments.value(QStringLiteral("--repeat"), QString::number(options.repeat)).toInt();
    return options;
}

void printGrowth(const Options &options)
{
    for (const bool synced : {true, false}) {
        const double first = g_sales[{synced, options.sizes.first()}];
        const double last = g_sales[{synced, options.sizes.last()}];
        if (options.sizes.size() > 1 && first > 0)
            std::printf("%s: sale growth from %d to %d documents %.2fx\n", synced ? "stored" : "no_disk_wait",
                        options.sizes.first(), options.sizes.last(), last / first);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const Options options = parse(argc, argv);
    QDir().mkpath(options.folder);
    for (const bool synced : {true, false}) {
        for (const int size : options.sizes) {
            const std::string name = std::string(synced ? "stored/" : "no_disk_wait/") + std::to_string(size);
            benchmark::RegisterBenchmark(name.c_str(), latency, options, size, synced)
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printGrowth(options);
    return 0;
}
