#include "BesideFloor.h"

#include <QElapsedTimer>

#include <sqlite3.h>

#include <ctime>
#include <string>

namespace BesideFloor {

namespace {

// Wall and processor time of one run: on a machine other processes crowd, the processor time of
// the thread is what the work itself took.
struct Times
{
    double wall = 0;
    double processor = 0;
};

double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

Times timed(const std::function<size_t()> &work, size_t *rows)
{
    QElapsedTimer timer;
    const double processor = threadSeconds();
    timer.start();
    *rows = work();
    return {static_cast<double>(timer.nsecsElapsed()) / 1e9, threadSeconds() - processor};
}

struct Alternated
{
    Times measured;
    Times floor;
    size_t rows = 0;
    size_t floorRows = 0;
};

void add(Times &total, const Times &one)
{
    total.wall += one.wall;
    total.processor += one.processor;
}

Alternated alternate(benchmark::State &state, const std::function<size_t()> &measured,
                     const std::function<size_t()> &floor)
{
    Alternated total;
    bool floorFirst = false;
    for (auto _ : state) {
        Times floorTime = floorFirst ? timed(floor, &total.floorRows) : Times();
        const Times measuredTime = timed(measured, &total.rows);
        if (!floorFirst)
            floorTime = timed(floor, &total.floorRows);
        floorFirst = !floorFirst;
        add(total.measured, measuredTime);
        add(total.floor, floorTime);
        state.SetIterationTime(measuredTime.wall);
    }
    return total;
}

double ratio(double measured, double floor)
{
    return floor > 0 ? measured / floor : 0;
}

void count(benchmark::State &state, const char *ratioCounter, const Alternated &total)
{
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["rows"] = static_cast<double>(total.rows);
    state.counters["floor_ms"] = 1000 * total.floor.wall / iterations;
    state.counters[ratioCounter] = ratio(total.measured.wall, total.floor.wall);
    state.counters["cpu_ms"] = 1000 * total.measured.processor / iterations;
    state.counters["floor_cpu_ms"] = 1000 * total.floor.processor / iterations;
    state.counters[std::string("cpu_") + ratioCounter] =
        ratio(total.measured.processor, total.floor.processor);
}

} // namespace

void run(benchmark::State &state, const char *ratioCounter, const std::function<size_t()> &measured,
         const std::function<size_t()> &floor)
{
    const Alternated total = alternate(state, measured, floor);
    if (total.rows != total.floorRows)
        state.SkipWithError("the floor gives other rows");
    count(state, ratioCounter, total);
}

void runUnmatched(benchmark::State &state, const char *ratioCounter, const std::function<size_t()> &measured,
                  const std::function<size_t()> &floor)
{
    const Alternated total = alternate(state, measured, floor);
    count(state, ratioCounter, total);
    state.counters["floor_rows"] = static_cast<double>(total.floorRows);
}

void eachRow(sqlite3 *db, const char *sql, const std::function<void(sqlite3_stmt *)> &onRow)
{
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW)
        onRow(statement);
    sqlite3_finalize(statement);
}

void eachRowOf(sqlite3 *db, const QString &sql, qint64 from, qint64 to,
               const std::function<void(sqlite3_stmt *)> &onRow)
{
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr);
    sqlite3_bind_int64(statement, 1, from);
    sqlite3_bind_int64(statement, 2, to);
    while (sqlite3_step(statement) == SQLITE_ROW)
        onRow(statement);
    sqlite3_finalize(statement);
}

QString text(sqlite3_stmt *statement, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, column)),
                             sqlite3_column_bytes(statement, column));
}

qint64 column(sqlite3_stmt *statement, int column)
{
    return sqlite3_column_int64(statement, column);
}

} // namespace BesideFloor
