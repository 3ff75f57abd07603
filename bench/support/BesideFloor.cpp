#include "BesideFloor.h"

#include <QElapsedTimer>

#include <sqlite3.h>

namespace BesideFloor {

namespace {

double timed(const std::function<size_t()> &work, size_t *rows)
{
    QElapsedTimer timer;
    timer.start();
    *rows = work();
    return timer.nsecsElapsed() / 1e9;
}

struct Alternated
{
    double measuredSeconds = 0;
    double floorSeconds = 0;
    size_t rows = 0;
    size_t floorRows = 0;
};

Alternated alternate(benchmark::State &state, const std::function<size_t()> &measured,
                     const std::function<size_t()> &floor)
{
    Alternated total;
    bool floorFirst = false;
    for (auto _ : state) {
        double floorTime = floorFirst ? timed(floor, &total.floorRows) : 0;
        const double measuredTime = timed(measured, &total.rows);
        if (!floorFirst)
            floorTime = timed(floor, &total.floorRows);
        floorFirst = !floorFirst;
        total.measuredSeconds += measuredTime;
        total.floorSeconds += floorTime;
        state.SetIterationTime(measuredTime);
    }
    return total;
}

void count(benchmark::State &state, const char *ratioCounter, const Alternated &total)
{
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["rows"] = static_cast<double>(total.rows);
    state.counters["floor_ms"] = 1000 * total.floorSeconds / iterations;
    state.counters[ratioCounter] = total.floorSeconds > 0 ? total.measuredSeconds / total.floorSeconds : 0;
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
