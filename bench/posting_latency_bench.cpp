// Posting latency on projects of 1,000, 10,000 and 100,000 documents written by the ten-year
// generator: single confirmations of a sale that settles open purchases and of a purchase,
// each beside the floor, one transaction with the same number of row writes under the same
// journal settings. Projects are generated once into the folder given (default
// /tmp/tarvik-bench; the 100,000-document one takes a while) and copied before measuring.
//   posting_latency_bench [folder] [--sizes 1000,10000,100000] [--repeat 15]
#include "Connector.h"
#include "DocumentModel.h"
#include "ProjectConsistency.h"
#include "ProjectIndexes.h"
#include "TenYearProject.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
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

// Confirmations and floors alternate, so both meet the disk in the same state.
bool measure(const QString &pristine, const QString &work, int documents, int repeat, bool synced,
             Figures &figures)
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
    if (qEnvironmentVariableIsSet("TARVIK_BENCH_SLOW"))
        sqlite3_trace_v2(db, SQLITE_TRACE_PROFILE, printSlowStatement, nullptr);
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
    connector.close();
    Connector::removeProjectFile(work);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString folder = QStringLiteral("/tmp/tarvik-bench");
    QList<int> sizes{1000, 10000, 100000};
    int repeat = 15;
    const QStringList arguments = app.arguments().mid(1);
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--sizes") && i + 1 < arguments.size()) {
            sizes.clear();
            for (const QString &size : arguments[++i].split(QLatin1Char(',')))
                sizes.append(size.toInt());
        } else if (arguments[i] == QLatin1String("--repeat") && i + 1 < arguments.size()) {
            repeat = arguments[++i].toInt();
        } else {
            folder = arguments[i];
        }
    }
    QDir().mkpath(folder);
    for (bool synced : {true, false}) {
        std::printf("\n%s\n", synced ? "as stored by the program (rollback journal, synchronous=EXTRA):"
                                     : "without waiting for the disk (synchronous=OFF on both sides):");
        std::printf("%10s %12s %12s %8s %10s %11s %15s\n", "documents", "sale ms", "purchase ms", "writes",
                    "floor ms", "sale/floor", "purchase/floor");
        QList<Figures> all;
        for (int size : sizes) {
            const QString pristine = QStringLiteral("%1/project-%2.pdb").arg(folder).arg(size);
            Figures figures;
            if (!TenYearProject::ensureFile(pristine, size) ||
                !measure(pristine, QStringLiteral("%1/work-%2.pdb").arg(folder).arg(size), size, repeat,
                         synced, figures)) {
                std::fprintf(stderr, "could not measure %d documents\n", size);
                return 1;
            }
            all.append(figures);
            std::printf("%10d %12.2f %12.2f %8.0f %10.2f %10.2fx %14.2fx\n", size, figures.sale,
                        figures.purchase, figures.writes, figures.floor, figures.sale / figures.floor,
                        figures.purchase / figures.floor);
            std::fflush(stdout);
        }
        if (all.size() > 1 && all.first().sale > 0)
            std::printf("growth from %d to %d documents: sale %.2fx, purchase %.2fx\n", sizes.first(),
                        sizes.last(), all.last().sale / all.first().sale,
                        all.last().purchase / all.first().purchase);
    }
    return 0;
}
