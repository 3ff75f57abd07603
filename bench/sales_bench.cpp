// The sales-by-period report by customers over the last year of the ten-year project of
// 100,000 documents, beside the same figures read by hand-written SQL in the same run: the
// report's rows (one grouped statement, the counterparty catalog, the tree, its sums and the
// shown rows), and the floor: the grouped statement and the counterparty lists stepped straight
// into plain structs, in turns in the same run (BesideFloor). The counter sql_ratio is the
// report's time over the floor's; rows are the shown rows, floor_rows the rows stepped.
//   sales_bench [folder] [--benchmark_... options]
#include "BenchProject.h"
#include "BesideFloor.h"
#include "Connector.h"
#include "ProjectIndexes.h"
#include "ReportTable.h"
#include "SalesReportRequest.h"
#include "SalesReportTable.h"
#include "TenYearProject.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

const QString g_folder = QStringLiteral("/tmp/tarvik-bench");
Connector *g_connector = nullptr;

SalesReportRequest lastYearByCustomers()
{
    const QDateTime end = TenYearProject::Settings().end;
    SalesReportRequest request;
    request.from = end.addYears(-1).toSecsSinceEpoch() - 1;
    request.to = end.toSecsSinceEpoch();
    request.layout = SalesReportRequest::ByCustomers;
    return request;
}

// What the report shows, read by hand.
struct SaleLine
{
    sqlite3_int64 product;
    std::string name;
    std::string unit;
    sqlite3_int64 contragent;
    double packAmount, amount, baseSum, priceSum;
};
struct Party
{
    sqlite3_int64 id;
    std::string name;
    sqlite3_int64 group;
    sqlite3_int64 parent;
};

std::string text(sqlite3_stmt *statement, int column)
{
    const auto *value = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
    return value ? std::string(value) : std::string();
}

size_t handWritten(sqlite3 *db, const SalesReportRequest &request)
{
    std::vector<Party> groups;
    std::vector<Party> parties;
    std::vector<SaleLine> lines;
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT id, name, parent_id FROM contragent_group", -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW)
        groups.push_back(
            {sqlite3_column_int64(statement, 0), text(statement, 1), sqlite3_column_int64(statement, 2), 0});
    sqlite3_finalize(statement);
    sqlite3_prepare_v2(db, "SELECT id, name, parent_id, parent_contragent_id FROM contragent", -1, &statement,
                       nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW)
        parties.push_back({sqlite3_column_int64(statement, 0), text(statement, 1),
                           sqlite3_column_int64(statement, 2), sqlite3_column_int64(statement, 3)});
    sqlite3_finalize(statement);
    sqlite3_prepare_v2(
        db,
        "SELECT r.product_id, p.name, m.shorthand, d.contragent_id, p.pack_amount, sum(r.amount), "
        "sum(r.base_cost_sum), sum(r.price_cost_sum) FROM product_doc_row r "
        "JOIN product_doc d ON r.doc_id=d.id LEFT JOIN product p ON r.product_id=p.id "
        "LEFT JOIN measurement m ON p.measurement_id=m.id "
        "WHERE d.doc_type_id IN (12, 13) AND d.date>?1 AND d.date<?2 AND d.is_confirmed=1 "
        "GROUP BY d.contragent_id, r.product_id",
        -1, &statement, nullptr);
    sqlite3_bind_int64(statement, 1, request.from);
    sqlite3_bind_int64(statement, 2, request.to);
    while (sqlite3_step(statement) == SQLITE_ROW)
        lines.push_back({sqlite3_column_int64(statement, 0), text(statement, 1), text(statement, 2),
                         sqlite3_column_int64(statement, 3), sqlite3_column_double(statement, 4),
                         sqlite3_column_double(statement, 5), sqlite3_column_double(statement, 6),
                         sqlite3_column_double(statement, 7)});
    sqlite3_finalize(statement);
    return groups.size() + parties.size() + lines.size();
}

// The report's build: its rows read, hung by kind and id, named in order, summed up, the
// total added, and the shown rows listed.
size_t reportRows(const SalesReportRequest &request)
{
    return static_cast<size_t>(
        SalesReportTable::build(*g_connector, request)->rows().shownDepthFirst().size());
}

void salesByCustomersOneYear(benchmark::State &state)
{
    const SalesReportRequest request = lastYearByCustomers();
    BesideFloor::runUnmatched(
        state, "sql_ratio", [&] { return reportRows(request); },
        [&] { return handWritten(g_connector->getDB(), request); });
}

BENCHMARK(salesByCustomersOneYear)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return BenchProject::runOnTenYearCopy(argc, argv, g_folder, QStringLiteral("sales-work.pdb"),
                                          g_connector);
}
