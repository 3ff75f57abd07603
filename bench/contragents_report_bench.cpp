// The counterparty reports built through their pages as Apply builds them (reads, tree, rows
// shown), each beside hand-written SQL that reads the same figures, in turns in the same run
// (BesideFloor): the report over all counterparties for the last year and for the ten years
// (`report_to_sql_ratio`), and one counterparty's statement for the last year
// (`statement_ratio`). The floors: one statement per document table on its date index, its rows
// summed per counterparty in a hash map (SQLite's GROUP BY sorts every row of the period, which
// takes longer than the whole report), the earliest document's balance kept, and the
// counterparties read once; the statement's documents of each table on the index SQLite picks
// for the report's own condition.
//   contragents_report_bench [folder] [--million] [--benchmark_... options]
#include "BesideFloor.h"
#include "Connector.h"
#include "Contragent.h"
#include "ContragentReportView.h"
#include "ContragentReportViewController.h"
#include "ContragentsReportView.h"
#include "ContragentsReportViewController.h"
#include "PeriodClock.h"
#include "ReportBench.h"
#include "ScriptedShell.h"
#include "TenYearProject.h"

#include <DateField.h>

#include <QApplication>
#include <QHash>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

struct Span
{
    QDateTime from;
    QDateTime to;
};

// The last `years` of the project's ten (the report's start is excluded: a day before).
Span lastYears(int years)
{
    const QDateTime end = TenYearProject::Settings().end;
    return {end.addYears(-years).addDays(years == 10 ? -1 : 0), end};
}

struct Figures
{
    QString name;
    double start = 0;
    double debit = 0;
    double credit = 0;
    qint64 firstDate = 0;
};

// Purchases from the counterparty, its payments and its returns are credit.
const char *const inPeriod =
    "SELECT contragent_id, doc_type_id IN (2,11,17,20), doc_sum, date, contragent_balance FROM %1 "
    "WHERE date>?1 AND date<=?2 AND is_confirmed=1 AND contragent_id<>0";
// For the counterparties without a document in the period: the first later one.
const char *const later = "SELECT contragent_id, MIN(date), contragent_balance FROM %1 WHERE date>?2 AND "
                          "is_confirmed=1 AND contragent_id<>0 GROUP BY +contragent_id";

size_t handWritten(sqlite3 *db, qint64 from, qint64 to)
{
    QHash<qint64, Figures> figures;
    BesideFloor::eachRow(db, "SELECT id, name, balance FROM contragent", [&](sqlite3_stmt *s) {
        Figures &f = figures[BesideFloor::column(s, 0)];
        f.name = BesideFloor::text(s, 1);
        f.start = sqlite3_column_double(s, 2);
    });
    bool idle = false;
    for (const char *table : {"product_doc", "property_doc", "money_doc"}) {
        BesideFloor::eachRowOf(
            db, QString::fromLatin1(inPeriod).arg(QLatin1String(table)), from, to, [&](sqlite3_stmt *s) {
                Figures &f = figures[BesideFloor::column(s, 0)];
                (BesideFloor::column(s, 1) ? f.credit : f.debit) += sqlite3_column_double(s, 2);
                const qint64 date = BesideFloor::column(s, 3);
                if (f.firstDate == 0 || date < f.firstDate) {
                    f.firstDate = date;
                    f.start = sqlite3_column_double(s, 4);
                }
            });
    }
    for (const Figures &f : std::as_const(figures))
        idle = idle || f.firstDate == 0;
    for (const char *table : {"product_doc", "property_doc", "money_doc"}) {
        if (!idle)
            break;
        BesideFloor::eachRowOf(db, QString::fromLatin1(later).arg(QLatin1String(table)), from, to,
                               [&](sqlite3_stmt *s) {
                                   Figures &f = figures[BesideFloor::column(s, 0)];
                                   if (f.firstDate == 0)
                                       f.start = sqlite3_column_double(s, 2);
                               });
    }
    return static_cast<size_t>(figures.size());
}

// The statement's documents of the counterparty, table by table, with the columns its lines show.
size_t handStatement(sqlite3 *db, qint64 contragent, qint64 from, qint64 to)
{
    size_t lines = 0;
    double opening = 0;
    qint64 first = 0;
    for (const char *table : {"product_doc", "property_doc", "money_doc"}) {
        const QString text =
            QStringLiteral("SELECT id, doc_type_id, doc_number, date, doc_sum, contragent_balance, "
                           "comment FROM %1 WHERE date>?1 AND date<=?2 AND contragent_id=%2 AND "
                           "is_confirmed=1 ORDER BY date, id")
                .arg(QLatin1String(table))
                .arg(contragent);
        BesideFloor::eachRowOf(db, text, from, to, [&](sqlite3_stmt *s) {
            ++lines;
            if (first == 0 || BesideFloor::column(s, 3) < first) {
                first = BesideFloor::column(s, 3);
                opening = sqlite3_column_double(s, 5);
            }
        });
    }
    benchmark::DoNotOptimize(opening);
    return lines;
}

// The report and its page: as the user has it after opening the tab.
struct ReportPage
{
    explicit ReportPage(Connector &connector) : shell(connector)
    {
        report.setClock(&clock);
        report.loadNib();
        report.instantiateMainView();
        report.prepareData();
    }

    size_t build(const Span &span)
    {
        report.view()->periodBar()->dateFrom()->setDateTime(span.from);
        report.view()->periodBar()->dateTo()->setDateTime(span.to);
        report.updateReport();
        return static_cast<size_t>(report.view()->shownRows().size());
    }

    ScriptedShell shell;
    const FixedPeriodClock clock{TenYearProject::Settings().end, QTimeZone::utc()};
    ContragentsReportViewController report;
};

struct StatementPage
{
    StatementPage(Connector &connector, qint64 contragent) : shell(connector)
    {
        report.setClock(&clock);
        report.loadNib();
        report.instantiateMainView();
        report.prepareData();
        if (const auto record = connector.get<Contragent>(contragent))
            report.setContragent(record.get());
    }

    // The document lines (all but the opening and closing lines).
    size_t build(const Span &span)
    {
        report.view()->periodBar()->dateFrom()->setDateTime(span.from);
        report.view()->periodBar()->dateTo()->setDateTime(span.to);
        report.updateReport();
        return static_cast<size_t>(report.view()->shownRows().size() - 2);
    }

    ScriptedShell shell;
    const FixedPeriodClock clock{TenYearProject::Settings().end, QTimeZone::utc()};
    ContragentReportViewController report;
};

void addReport(const QString &name, int years)
{
    const auto reach = years == 10 ? ReportBench::Reach::WholeFile : ReportBench::Reach::OnePeriod;
    ReportBench::add(
        name, reach, [years](Connector &connector) { ReportPage(connector).build(lastYears(years)); },
        [years](benchmark::State &state, Connector &connector) {
            const Span span = lastYears(years);
            ReportPage page(connector);
            // Shown lines (the period lines, groups) against the SQL's counterparties.
            BesideFloor::runUnmatched(
                state, "report_to_sql_ratio", [&] { return page.build(span); },
                [&] {
                    return handWritten(connector.getDB(), span.from.toSecsSinceEpoch(),
                                       span.to.toSecsSinceEpoch());
                });
        });
}

// The first counterparty: it trades all through the ten years.
constexpr qint64 statementContragent = 1;

void addStatement()
{
    ReportBench::add(
        QStringLiteral("counterpartyStatementOneYear"), ReportBench::Reach::OnePeriod,
        [](Connector &connector) { StatementPage(connector, statementContragent).build(lastYears(1)); },
        [](benchmark::State &state, Connector &connector) {
            const Span span = lastYears(1);
            StatementPage page(connector, statementContragent);
            BesideFloor::run(
                state, "statement_ratio", [&] { return page.build(span); },
                [&] {
                    return handStatement(connector.getDB(), statementContragent, span.from.toSecsSinceEpoch(),
                                         span.to.toSecsSinceEpoch());
                });
        });
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    addReport(QStringLiteral("counterpartiesReportOneYear"), 1);
    addReport(QStringLiteral("counterpartiesReportTenYears"), 10);
    addStatement();
    return ReportBench::main(argc, argv, QStringLiteral("/tmp/tarvik-bench"),
                             QStringLiteral("contragents-report.pdb"));
}
