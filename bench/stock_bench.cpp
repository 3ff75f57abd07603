// The stock report on the last day of the ten-year project of 100,000 documents, for every
// product and warehouse: the report's build (its set-based reads combined in memory, the row
// tree with its sums, the shown lines) beside the same figures from hand-written statements
// stepped by hand, in turns in the same run (BesideFloor); `report_to_sql_ratio` is the
// report's time over theirs; rows are the shown lines, floor_rows the (warehouse, product) pairs.
// The project is generated once into the folder given (default /tmp/tarvik-bench-stock) and
// copied before measuring.
//   stock_bench [folder] [--benchmark_... options]
#include "BenchProject.h"
#include "BesideFloor.h"
#include "Connector.h"
#include "StockOnDate.h"
#include "StockReportTable.h"
#include "TenYearProject.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <vector>

namespace {

const QString g_folder = QStringLiteral("/tmp/tarvik-bench-stock");
Connector *g_connector = nullptr;

// The end of the project's last day.
qint64 lastInstant()
{
    return TenYearProject::Settings().end.toSecsSinceEpoch();
}

// The latest snapshot's date, then quantity and value of every warehouse and product from that
// snapshot and the movements since, in one grouped statement.
const char *const latestSnapshot =
    "SELECT IFNULL(MAX(date), -9223372036854775807) FROM stock_history WHERE date<=?1";
const char *const handWritten = R"(
SELECT m.stock, m.product, ROUND(SUM(m.q), 2), ROUND(ROUND(SUM(m.q), 2) * p.base_cost, 2) FROM (
  SELECT stock_id AS stock, product_id AS product, amount + amount_reserved AS q FROM stock_history WHERE date=?2
  UNION ALL
  SELECT d.stock_to_id, r.product_id, r.amount FROM product_doc d JOIN product_doc_row r ON r.doc_id=d.id
    WHERE d.date>=?2 AND d.date<?1 AND d.is_confirmed=1 AND d.doc_type_id IN (11,15,17,14)
  UNION ALL
  SELECT d.stock_from_id, r.product_id, -r.amount FROM product_doc d JOIN product_doc_row r ON r.doc_id=d.id
    WHERE d.date>=?2 AND d.date<?1 AND d.is_confirmed=1 AND d.doc_type_id IN (12,16,14)) m
  JOIN product p ON p.id=m.product GROUP BY m.stock, m.product
)";

struct Figure
{
    qint64 stock;
    qint64 product;
    double amount;
    double sum;
};

std::vector<Figure> readByHand(sqlite3 *db)
{
    std::vector<Figure> figures;
    sqlite3_stmt *statement = nullptr;
    qint64 snapshot = 0;
    if (sqlite3_prepare_v2(db, latestSnapshot, -1, &statement, nullptr) != SQLITE_OK)
        return figures;
    sqlite3_bind_int64(statement, 1, lastInstant());
    if (sqlite3_step(statement) == SQLITE_ROW)
        snapshot = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    if (sqlite3_prepare_v2(db, handWritten, -1, &statement, nullptr) != SQLITE_OK)
        return figures;
    sqlite3_bind_int64(statement, 1, lastInstant());
    sqlite3_bind_int64(statement, 2, snapshot);
    while (sqlite3_step(statement) == SQLITE_ROW)
        figures.push_back({sqlite3_column_int64(statement, 0), sqlite3_column_int64(statement, 1),
                           sqlite3_column_double(statement, 2), sqlite3_column_double(statement, 3)});
    sqlite3_finalize(statement);
    return figures;
}

void stockReportBesideSql(benchmark::State &state)
{
    const QDateTime instant = QDateTime::fromSecsSinceEpoch(lastInstant(), QTimeZone::utc());
    const StockOnDate stock(*g_connector);
    BesideFloor::runUnmatched(
        state, "report_to_sql_ratio",
        [&] {
            const auto table = StockReportTable::build(stock.prepareReportData(instant, {}), instant);
            return static_cast<size_t>(table->reportRows().size());
        },
        [] { return readByHand(g_connector->getDB()).size(); });
}

BENCHMARK(stockReportBesideSql)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return BenchProject::runOnTenYearCopy(argc, argv, g_folder, QStringLiteral("stock-work.pdb"),
                                          g_connector);
}
