// The sales-by-period report by customers over the last year and by products over the ten
// years, beside the same figures read by hand-written SQL in the same run: the report's rows
// (one grouped statement, the catalogs, the tree, its sums and the shown rows), and the floor:
// the catalogs' names read once and the sales grouped on the date index, stepped straight into
// plain structs, in turns in the same run (BesideFloor). The counter sql_ratio is the report's
// time over the floor's; rows are the shown rows, floor_rows the rows stepped. And the report's
// page by customers over the ten years: its sharing of column room (the texts measured) beside
// Apply (`fitting_ratio`).
//   sales_bench [folder] [--million] [--benchmark_... options]
#include "BesideFloor.h"
#include "Connector.h"
#include "PeriodSellReportView.h"
#include "PeriodSellReportViewController.h"
#include "ReportBench.h"
#include "ReportTable.h"
#include "SalesReportRequest.h"
#include "SalesReportTable.h"
#include "TenYearProject.h"
#include "widgets/ReportPageBench.h"

#include <QButtonGroup>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

SalesReportRequest request(int years, int layout)
{
    const QDateTime end = TenYearProject::Settings().end;
    SalesReportRequest asked;
    asked.from = end.addYears(-years).toSecsSinceEpoch() - 1;
    asked.to = end.toSecsSinceEpoch();
    asked.layout = layout;
    return asked;
}

// What the report shows, read by hand.
struct SaleLine
{
    sqlite3_int64 product;
    sqlite3_int64 key;
    double amount, baseSum, priceSum;
};
struct Named
{
    std::string name;
    sqlite3_int64 group;
    sqlite3_int64 parent;
};

std::string text(sqlite3_stmt *statement, int column)
{
    const auto *value = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
    return value ? std::string(value) : std::string();
}

void readNamed(sqlite3 *db, const char *sql, std::unordered_map<sqlite3_int64, Named> &named)
{
    BesideFloor::eachRow(db, sql, [&named](sqlite3_stmt *s) {
        named[sqlite3_column_int64(s, 0)] = {text(s, 1), sqlite3_column_int64(s, 2),
                                             sqlite3_column_int64(s, 3)};
    });
}

// The catalogs' names read once; the sales grouped by the layout's key and product on the
// documents' date index and the rows' document index.
size_t handWritten(sqlite3 *db, const SalesReportRequest &request)
{
    std::unordered_map<sqlite3_int64, Named> groups;
    std::unordered_map<sqlite3_int64, Named> parties;
    std::unordered_map<sqlite3_int64, Named> products;
    std::unordered_map<sqlite3_int64, Named> units;
    const bool byProducts = request.layout == SalesReportRequest::ByProducts;
    readNamed(db,
              byProducts ? "SELECT id, name, parent_id, 0 FROM product_group"
                         : "SELECT id, name, parent_id, 0 FROM contragent_group",
              groups);
    if (!byProducts)
        readNamed(db, "SELECT id, name, parent_id, parent_contragent_id FROM contragent", parties);
    readNamed(db, "SELECT id, name, group_id, measurement_id FROM product", products);
    readNamed(db, "SELECT id, shorthand, 0, 0 FROM measurement", units);
    const std::string sql =
        std::string("SELECT r.product_id, ") + (byProducts ? "0" : "d.contragent_id") +
        ", sum(r.amount), sum(r.base_cost_sum), sum(r.price_cost_sum) FROM product_doc d "
        "JOIN product_doc_row r ON r.doc_id=d.id WHERE d.doc_type_id IN (12, 13) AND d.date>?1 AND d.date<?2 "
        "AND d.is_confirmed=1 GROUP BY " +
        (byProducts ? "r.product_id" : "d.contragent_id, r.product_id");
    std::vector<SaleLine> lines;
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
    sqlite3_bind_int64(statement, 1, request.from);
    sqlite3_bind_int64(statement, 2, request.to);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        lines.push_back({sqlite3_column_int64(statement, 0), sqlite3_column_int64(statement, 1),
                         sqlite3_column_double(statement, 2), sqlite3_column_double(statement, 3),
                         sqlite3_column_double(statement, 4)});
        const Named &product = products[lines.back().product];
        benchmark::DoNotOptimize(units[product.parent].name.size());
    }
    sqlite3_finalize(statement);
    return groups.size() + parties.size() + lines.size();
}

// The report's build: its rows read, hung by kind and id, named in order, summed up, the
// total added, and the shown rows listed.
size_t reportRows(Connector &connector, const SalesReportRequest &request)
{
    return static_cast<size_t>(SalesReportTable::build(connector, request)->rows().shownDepthFirst().size());
}

void addSales(const QString &name, int years, int layout)
{
    const auto reach = years == 10 ? ReportBench::Reach::WholeFile : ReportBench::Reach::OnePeriod;
    ReportBench::add(
        name, reach, [=](Connector &connector) { reportRows(connector, request(years, layout)); },
        [=](benchmark::State &state, Connector &connector) {
            const SalesReportRequest asked = request(years, layout);
            BesideFloor::runUnmatched(
                state, "sql_ratio", [&] { return reportRows(connector, asked); },
                [&] { return handWritten(connector.getDB(), asked); });
        });
}

// The page by customers over the ten years, Apply pressed.
struct SalesPage : OpenedReportPage<PeriodSellReportViewController>
{
    explicit SalesPage(Connector &connector) : OpenedReportPage(connector)
    {
        report.view()->reportTypeSelect()->button(SalesReportRequest::ByCustomers)->click();
        // Another layout builds anew once the events are handled: before the timed runs.
        QApplication::processEvents();
    }

    size_t apply()
    {
        const SalesReportRequest asked = request(10, SalesReportRequest::ByCustomers);
        return OpenedReportPage::apply(QDateTime::fromSecsSinceEpoch(asked.from + 1),
                                       QDateTime::fromSecsSinceEpoch(asked.to));
    }
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    addSales(QStringLiteral("salesByCustomersOneYear"), 1, SalesReportRequest::ByCustomers);
    addSales(QStringLiteral("salesByProductsTenYears"), 10, SalesReportRequest::ByProducts);
    ReportBench::add(
        QStringLiteral("salesPageSharingByCustomersTenYears"), ReportBench::Reach::WholeFile,
        [](Connector &connector) { SalesPage(connector).apply(); },
        [](benchmark::State &state, Connector &connector) {
            SalesPage page(connector);
            ReportPageBench::runFitting(state, *page.report.view(), [&] { return page.apply(); });
        });
    return ReportBench::main(argc, argv, QStringLiteral("/tmp/tarvik-bench"), QStringLiteral("sales.pdb"));
}
