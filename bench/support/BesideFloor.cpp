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

} // namespace

void run(benchmark::State &state, const char *ratioCounter, const std::function<size_t()> &measured,
         const std::function<size_t()> &floor)
{
    double measuredSeconds = 0, floorSeconds = 0;
    size_t rows = 0, floorRows = 0;
    bool floorFirst = false;
    for (auto _ : state) {
        double floorTime = floorFirst ? timed(floor, &floorRows) : 0;
        const double measuredTime = timed(measured, &rows);
        if (!floorFirst)
            floorTime = timed(floor, &floorRows);
        floorFirst = !floorFirst;
        measuredSeconds += measuredTime;
        floorSeconds += floorTime;
        state.SetIterationTime(measuredTime);
    }
    if (rows != floorRows)
        state.SkipWithError("the floor gives other rows");
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["floor_ms"] = 1000 * floorSeconds / iterations;
    state.counters[ratioCounter] = floorSeconds > 0 ? measuredSeconds / floorSeconds : 0;
}

void eachRow(sqlite3 *db, const char *sql, const std::function<void(sqlite3_stmt *)> &onRow)
{
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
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
