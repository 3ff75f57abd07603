// The stock report for every product and warehouse, now (the end of the project's last day)
// and at a date in the middle of its ten years: the report's build (its set-based reads
// combined in memory, the row tree with its sums, the shown lines) beside the same figures from
// hand-written statements stepped by hand, in turns in the same run (BesideFloor);
// `report_to_sql_ratio` is the report's time over theirs; rows are the shown lines, floor_rows
// the (warehouse, product) pairs. The floor: the latest snapshot's date, one grouped statement
// over the snapshot and the movements since (documents on their date index, rows on their
// document index), the warehouses and the products with their names read once. Then the report
// now over a copy in which another program deleted 100 products that hold stock, beside the same
// report over the project (`deleted_products_ratio`).
//   stock_bench [folder] [--million] [--benchmark_... options]
#include "BesideFloor.h"
#include "Connector.h"
#include "DeletedProductsCopy.h"
#include "ReportBench.h"
#include "StockOnDate.h"
#include "StockReportTable.h"
#include "TenYearProject.h"

#include <QCoreApplication>
#include <QHash>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const char *const latestSnapshot =
    "SELECT IFNULL(MAX(date), -9223372036854775807) FROM stock_history WHERE date<=?1";
const char *const handWritten = R"(
SELECT m.stock, m.product, ROUND(SUM(m.q), 2) FROM (
  SELECT stock_id AS stock, product_id AS product, amount + amount_reserved AS q FROM stock_history WHERE date=?2
  UNION ALL
  SELECT d.stock_to_id, r.product_id, r.amount FROM product_doc d JOIN product_doc_row r ON r.doc_id=d.id
    WHERE d.date>=?2 AND d.date<?1 AND d.is_confirmed=1 AND d.doc_type_id IN (11,15,17,14)
  UNION ALL
  SELECT d.stock_from_id, r.product_id, -r.amount FROM product_doc d JOIN product_doc_row r ON r.doc_id=d.id
    WHERE d.date>=?2 AND d.date<?1 AND d.is_confirmed=1 AND d.doc_type_id IN (12,16,14)) m
  GROUP BY m.stock, m.product
)";

struct Product
{
    QString name;
    double cost = 0;
};

struct Figure
{
    qint64 stock;
    const Product *product;
    double amount;
    double sum;
};

qint64 snapshotBefore(sqlite3 *db, qint64 instant)
{
    sqlite3_stmt *statement = nullptr;
    qint64 snapshot = 0;
    sqlite3_prepare_v2(db, latestSnapshot, -1, &statement, nullptr);
    sqlite3_bind_int64(statement, 1, instant);
    if (sqlite3_step(statement) == SQLITE_ROW)
        snapshot = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return snapshot;
}

size_t readByHand(sqlite3 *db, qint64 instant)
{
    QHash<qint64, QString> warehouses;
    BesideFloor::eachRow(db, "SELECT id, name FROM stock", [&](sqlite3_stmt *s) {
        warehouses.insert(BesideFloor::column(s, 0), BesideFloor::text(s, 1));
    });
    QHash<qint64, Product> products;
    BesideFloor::eachRow(db, "SELECT id, name, base_cost FROM product", [&](sqlite3_stmt *s) {
        products.insert(BesideFloor::column(s, 0), {BesideFloor::text(s, 1), sqlite3_column_double(s, 2)});
    });
    const qint64 snapshot = snapshotBefore(db, instant);
    std::vector<Figure> figures;
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, handWritten, -1, &statement, nullptr);
    sqlite3_bind_int64(statement, 1, instant);
    sqlite3_bind_int64(statement, 2, snapshot);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const Product &product = products[sqlite3_column_int64(statement, 1)];
        const double amount = sqlite3_column_double(statement, 2);
        figures.push_back({sqlite3_column_int64(statement, 0), &product, amount, amount * product.cost});
    }
    sqlite3_finalize(statement);
    return figures.size();
}

void addStock(const QString &name, const QDateTime &instant)
{
    ReportBench::add(
        name, ReportBench::Reach::OnePeriod,
        [instant](Connector &connector) { StockOnDate(connector).prepareReportData(instant, {}); },
        [instant](benchmark::State &state, Connector &connector) {
            const StockOnDate stock(connector);
            BesideFloor::runUnmatched(
                state, "report_to_sql_ratio",
                [&] {
                    const auto table = StockReportTable::build(stock.prepareReportData(instant, {}), instant);
                    return static_cast<size_t>(table->reportRows().size());
                },
                [&] { return readByHand(connector.getDB(), instant.toSecsSinceEpoch()); });
        });
}

// The value of everything the report shows at the instant: its TOTAL line's sum.
Decimal totalValue(Connector &connector, const QDateTime &instant)
{
    const auto table =
        StockReportTable::build(StockOnDate(connector).prepareReportData(instant, {}), instant);
    const QList<ReportStockRow *> rows = table->reportRows();
    return rows.isEmpty() ? Decimal() : table->sumTotal(*rows.last());
}

// The copy whose products were deleted must show the project's stock, or the ratio compares two
// different reports.
Connector &withDeletedProducts(Connector &connector, const QDateTime &instant)
{
    Connector *copy = DeletedProductsCopy::beside(connector);
    if (!copy || totalValue(*copy, instant) != totalValue(connector, instant)) {
        std::fprintf(stderr, "the stock with %d products deleted differs\n",
                     DeletedProductsCopy::deletedProducts);
        std::exit(1);
    }
    return *copy;
}

// The report now where another program deleted 100 products that hold stock, beside the project
// without (deleted_products_ratio): their stock is valued at the costs the file kept, read by their
// ids; the deleted products' lines stand outside their groups, so the rows are not matched.
void addStockWithDeletedProducts(const QDateTime &instant)
{
    ReportBench::add(
        QStringLiteral("stockNowWithDeletedProducts"), ReportBench::Reach::OnePeriod,
        [instant](Connector &connector) { withDeletedProducts(connector, instant); },
        [instant](benchmark::State &state, Connector &connector) {
            Connector &copy = withDeletedProducts(connector, instant);
            const auto rows = [&instant](Connector &on) {
                const auto table =
                    StockReportTable::build(StockOnDate(on).prepareReportData(instant, {}), instant);
                return static_cast<size_t>(table->reportRows().size());
            };
            BesideFloor::runUnmatched(
                state, "deleted_products_ratio", [&] { return rows(copy); }, [&] { return rows(connector); });
        });
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QDateTime end = TenYearProject::Settings().end;
    addStock(QStringLiteral("stockNow"), end);
    // Half a month after a closing: the snapshot and two weeks of movements.
    addStock(QStringLiteral("stockAtADate"), QDateTime(QDate(2021, 6, 15), QTime(14, 0), QTimeZone::utc()));
    addStockWithDeletedProducts(end);
    return ReportBench::main(argc, argv, QStringLiteral("/tmp/tarvik-bench"), QStringLiteral("stock.pdb"));
}
