// The spending report over the last year of the project, and an employee's and an account's
// statement over it, each beside hand-written SQL that reads the same lines, in turns in the
// same run (BesideFloor): the floors read the catalogs' names once and the period's payments or
// money documents on the index SQLite picks. And the spending catalog's tree: building it from a
// flat load, a wide catalog and a deep chain of types (the cycle guard walks every chain once
// per type). And the report's page over the ten years, one line a payment: its sharing of
// column room (the texts measured) beside Apply (`fitting_ratio`).
//   spending_bench [folder] [--million] [--benchmark_... options]
#include "BesideFloor.h"
#include "Connector.h"
#include "EmployeeAccountStatement.h"
#include "ExpendReportData.h"
#include "ExpendReportView.h"
#include "ExpendReportViewController.h"
#include "ExpendTree.h"
#include "PeriodClock.h"
#include "ReportBench.h"
#include "ReportPeriod.h"
#include "ReportTable.h"
#include "TenYearProject.h"
#include "widgets/ReportPageBench.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QHash>

namespace {

struct Load
{
    std::vector<std::unique_ptr<ExpendType>> types;
    std::vector<std::unique_ptr<Expend>> items;
};

// `typeCount` types, each under the previous one when `chained`, else 20 per top-level type;
// `itemCount` items spread over the types.
Load makeLoad(int typeCount, int itemCount, bool chained)
{
    Load load;
    for (int i = 1; i <= typeCount; ++i) {
        auto type = std::make_unique<ExpendType>();
        type->setId(i);
        type->setName(QStringLiteral("Type %1").arg(typeCount - i));
        type->setParentID(chained ? i - 1 : (i % 20 == 1 ? 0 : i - (i - 1) % 20));
        load.types.push_back(std::move(type));
    }
    for (int i = 1; i <= itemCount; ++i) {
        auto item = std::make_unique<Expend>();
        item->setId(i);
        item->setName(QStringLiteral("Item %1").arg(itemCount - i));
        item->setParentID(1 + i % typeCount);
        load.items.push_back(std::move(item));
    }
    return load;
}

void buildTree(benchmark::State &state, bool chained)
{
    ExpendTree tree;
    for (auto _ : state) {
        state.PauseTiming();
        Load load = makeLoad(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), chained);
        state.ResumeTiming();
        tree.build(std::move(load.types), std::move(load.items));
        benchmark::DoNotOptimize(tree.roots().size());
    }
}

void BM_ExpendTreeWide(benchmark::State &state)
{
    buildTree(state, false);
}
BENCHMARK(BM_ExpendTreeWide)->Args({200, 5000})->Args({2000, 50000})->Unit(benchmark::kMillisecond);

void BM_ExpendTreeChain(benchmark::State &state)
{
    buildTree(state, true);
}
BENCHMARK(BM_ExpendTreeChain)->Args({200, 5000})->Args({2000, 5000})->Unit(benchmark::kMillisecond);

struct Span
{
    QDateTime from;
    QDateTime to;
};

Span lastYear()
{
    const QDateTime end = TenYearProject::Settings().end;
    return {end.addYears(-1), end};
}

Span tenYears()
{
    const QDateTime end = TenYearProject::Settings().end;
    return {end.addYears(-10).addDays(-1), end};
}

struct Line
{
    qint64 id;
    qint64 parent;
    qint64 date;
    double sum;
    bool variable;
    QString comment;
};

// The types and items with their names, then the period's payments under their items.
size_t handSpending(sqlite3 *db, qint64 from, qint64 to)
{
    QHash<qint64, QString> types;
    QHash<qint64, QString> items;
    BesideFloor::eachRow(db, "SELECT id, name FROM expend_type", [&](sqlite3_stmt *s) {
        types.insert(BesideFloor::column(s, 0), BesideFloor::text(s, 1));
    });
    BesideFloor::eachRow(db, "SELECT id, name FROM expend", [&](sqlite3_stmt *s) {
        items.insert(BesideFloor::column(s, 0), BesideFloor::text(s, 1));
    });
    std::vector<Line> lines;
    BesideFloor::eachRowOf(
        db,
        QStringLiteral("SELECT id, expend_id, date, doc_sum, is_variable, comment FROM money_doc WHERE "
                       "doc_type_id=4 AND is_confirmed=1 AND date>=?1 AND date<?2 ORDER BY date, id"),
        from, to, [&](sqlite3_stmt *s) {
            lines.push_back({BesideFloor::column(s, 0), BesideFloor::column(s, 1), BesideFloor::column(s, 2),
                             sqlite3_column_double(s, 3), BesideFloor::column(s, 4) != 0,
                             BesideFloor::text(s, 5)});
            benchmark::DoNotOptimize(items.value(lines.back().parent).size());
        });
    return static_cast<size_t>(types.size() + items.size()) + lines.size();
}

// The statement's money documents of the period (the employee's or the account's), the items
// they pay named once.
size_t handStatement(sqlite3 *db, EmployeeAccountStatement::Kind kind, qint64 id, qint64 from, qint64 to)
{
    QHash<qint64, QString> items;
    BesideFloor::eachRow(db, "SELECT id, name FROM expend", [&](sqlite3_stmt *s) {
        items.insert(BesideFloor::column(s, 0), BesideFloor::text(s, 1));
    });
    const QString whose = kind == EmployeeAccountStatement::Kind::Employee
                              ? QStringLiteral("employee_id=%1 AND is_divident=0").arg(id)
                              : QStringLiteral("(+account_from_id=%1 OR +account_to_id=%1)").arg(id);
    std::vector<Line> lines;
    BesideFloor::eachRowOf(
        db,
        QStringLiteral("SELECT id, expend_id, date, doc_sum, doc_type_id, comment FROM money_doc WHERE "
                       "date>=?1 AND date<=?2 AND is_confirmed=1 AND %1 ORDER BY date, id")
            .arg(whose),
        from, to, [&](sqlite3_stmt *s) {
            lines.push_back({BesideFloor::column(s, 0), BesideFloor::column(s, 1), BesideFloor::column(s, 2),
                             sqlite3_column_double(s, 3), false, BesideFloor::text(s, 5)});
            benchmark::DoNotOptimize(items.value(lines.back().parent).size());
        });
    return lines.size();
}

size_t spendingRows(Connector &connector, const Span &span)
{
    static const FixedPeriodClock clock(TenYearProject::Settings().end, QTimeZone::utc());
    const auto table = ExpendReportData::build(connector, ReportPeriod(span.from, span.to, clock), {}, true);
    return static_cast<size_t>(table->rows().rows().size());
}

size_t statementLines(Connector &connector, EmployeeAccountStatement::Kind kind, qint64 id, const Span &span)
{
    return EmployeeAccountStatement::compute(connector, kind, id, ReportPeriod(span.from, span.to)).size() -
           2;
}

void addStatement(const QString &name, EmployeeAccountStatement::Kind kind)
{
    // The generator pays salaries to employee 3 and takes receipts on account 7 all through the
    // ten years.
    const qint64 id = kind == EmployeeAccountStatement::Kind::Employee ? 3 : 7;
    ReportBench::add(
        name, ReportBench::Reach::OnePeriod,
        [kind, id](Connector &connector) { statementLines(connector, kind, id, lastYear()); },
        [kind, id](benchmark::State &state, Connector &connector) {
            const Span span = lastYear();
            BesideFloor::run(
                state, "statement_ratio", [&] { return statementLines(connector, kind, id, span); },
                [&] {
                    return handStatement(connector.getDB(), kind, id, span.from.toSecsSinceEpoch(),
                                         span.to.toSecsSinceEpoch());
                });
        });
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The report's rows (types, items, payments, total) against the floor's types, items and payments.
    ReportBench::add(
        QStringLiteral("spendingReportOneYear"), ReportBench::Reach::OnePeriod,
        [](Connector &connector) { spendingRows(connector, lastYear()); },
        [](benchmark::State &state, Connector &connector) {
            const Span span = lastYear();
            BesideFloor::runUnmatched(
                state, "report_to_sql_ratio", [&] { return spendingRows(connector, span); },
                [&] {
                    return handSpending(connector.getDB(), span.from.toSecsSinceEpoch(),
                                        span.to.toSecsSinceEpoch());
                });
        });
    ReportBench::add(
        QStringLiteral("spendingPageSharingTenYears"), ReportBench::Reach::WholeFile,
        [](Connector &connector) {
            const Span span = tenYears();
            OpenedReportPage<ExpendReportViewController>(connector).apply(span.from, span.to);
        },
        [](benchmark::State &state, Connector &connector) {
            const Span span = tenYears();
            OpenedReportPage<ExpendReportViewController> page(connector);
            ReportPageBench::runFitting(state, *page.report.view(),
                                        [&] { return page.apply(span.from, span.to); });
        });
    addStatement(QStringLiteral("employeeStatementOneYear"), EmployeeAccountStatement::Kind::Employee);
    addStatement(QStringLiteral("accountStatementOneYear"), EmployeeAccountStatement::Kind::Account);
    return ReportBench::main(argc, argv, QStringLiteral("/tmp/tarvik-bench"), QStringLiteral("spending.pdb"));
}
