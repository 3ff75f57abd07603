// Opening the "All" document journal: one month and one year of documents read, merged and
// sorted, and the same through the journal page (read, handed to the table, the tab title set).
// Beside each, in the same run and in turns, the hand-written SQL that returns the same rows
// with the same names into plain structs (one statement per document table on its date index,
// the catalogs' names read once): sql_ratio is the journal's read over it, page_ratio the page's,
// bytes_per_document the heap the listed lines hold.
//   journal_bench [folder] [--million] [--benchmark_... options]
#include "BesideFloor.h"
#include "Connector.h"
#include "DocumentJournalView.h"
#include "DocumentJournalViewController.h"
#include "JournalQueries.h"
#include "PeriodClock.h"
#include "ReportBench.h"
#include "ScriptedShell.h"
#include "TenYearProject.h"

#include <QApplication>
#include <QDateTimeEdit>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// The last month and the last year of the project's ten years.
struct Period
{
    QDateTime from;
    QDateTime to;
};

Period period(int months)
{
    const QDateTime end = TenYearProject::Settings().end;
    return {end.addMonths(-months), end};
}

// One journal line as the table shows it.
struct JournalLine
{
    sqlite3_int64 id, number, date, kind;
    bool confirmed, correction;
    double sum;
    std::string contragent, from, to, manager, comment, item;
};

std::string text(sqlite3_stmt *statement, int column)
{
    const auto *value = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
    return value ? std::string(value) : std::string();
}

using Names = std::unordered_map<sqlite3_int64, std::string>;

Names namesOf(sqlite3 *db, const char *table)
{
    Names names;
    const std::string sql = std::string("SELECT id, name FROM ") + table;
    BesideFloor::eachRow(db, sql.c_str(),
                         [&names](sqlite3_stmt *s) { names[sqlite3_column_int64(s, 0)] = text(s, 1); });
    return names;
}

std::string nameIn(const Names &names, sqlite3_int64 id)
{
    const auto found = names.find(id);
    return found == names.end() ? std::string() : found->second;
}

// A document table, its source, target and caption item columns and their names.
struct Family
{
    const char *table;
    const char *related;
    const Names *from;
    const Names *to;
    const Names *item;
};

// The base columns, then the ids of the counterparty, the employee and the family's source,
// target and caption item; their names looked up in the catalogs read once.
void readLines(sqlite3 *db, const Family &family, const Names &contragents, const Names &managers,
               const Period &span, std::vector<JournalLine> &lines)
{
    const std::string sql =
        std::string("SELECT id, doc_number, date, doc_type_id, is_confirmed, is_correction, "
                    "doc_sum, comment, contragent_id, manager_id, ") +
        family.related + " FROM " + family.table + " WHERE date>?1 AND date<=?2";
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
    sqlite3_bind_int64(statement, 1, span.from.toSecsSinceEpoch());
    sqlite3_bind_int64(statement, 2, span.to.toSecsSinceEpoch());
    const auto name = [statement](const Names *names, int column) {
        return names ? nameIn(*names, sqlite3_column_int64(statement, column)) : std::string();
    };
    while (sqlite3_step(statement) == SQLITE_ROW) {
        lines.push_back({sqlite3_column_int64(statement, 0), sqlite3_column_int64(statement, 1),
                         sqlite3_column_int64(statement, 2), sqlite3_column_int64(statement, 3),
                         sqlite3_column_int(statement, 4) != 0, sqlite3_column_int(statement, 5) != 0,
                         sqlite3_column_double(statement, 6), name(&contragents, 8), name(family.from, 10),
                         name(family.to, 11), name(&managers, 9), text(statement, 7), name(family.item, 12)});
    }
    sqlite3_finalize(statement);
}

size_t handWritten(sqlite3 *db, const Period &span)
{
    const Names contragents = namesOf(db, "contragent");
    const Names managers = namesOf(db, "manager");
    const Names stocks = namesOf(db, "stock");
    const Names accounts = namesOf(db, "account");
    const Names items = namesOf(db, "expend");
    const Names assets = namesOf(db, "property");
    const Family families[] = {
        {"product_doc", "stock_from_id, stock_to_id, 0", &stocks, &stocks, nullptr},
        {"money_doc", "account_from_id, account_to_id, expend_id", &accounts, &accounts, &items},
        {"property_doc", "0, 0, property_id", nullptr, nullptr, &assets},
    };
    std::vector<JournalLine> lines;
    for (const Family &family : families)
        readLines(db, family, contragents, managers, span, lines);
    std::stable_sort(lines.begin(), lines.end(),
                     [](const JournalLine &a, const JournalLine &b) { return a.date < b.date; });
    return lines.size();
}

// The journal's read beside the hand-written one, in turns, and the heap its lines hold.
void journalBesideSql(benchmark::State &state, Connector &connector, int months)
{
    const Period span = period(months);
    const auto queries = JournalQueries::queriesFor(QStringLiteral("All"), 0);
    double bytes = 0;
    size_t rows = 0;
    BesideFloor::run(
        state, "sql_ratio",
        [&] {
            const size_t before = mallinfo2().uordblks;
            const auto lines =
                JournalQueries::load(connector, queries, span.from.toMSecsSinceEpoch() / 1000.0,
                                     span.to.toMSecsSinceEpoch() / 1000.0);
            bytes = static_cast<double>(mallinfo2().uordblks) - static_cast<double>(before);
            rows = lines.size();
            return rows;
        },
        [&] { return handWritten(connector.getDB(), span); });
    state.counters["bytes_per_document"] = rows ? bytes / static_cast<double>(rows) : 0;
}

// The journal page opened on the period: read, handed to the table, the tab title set.
size_t openJournal(Connector &connector, const Period &span)
{
    ScriptedShell shell(connector);
    const FixedPeriodClock clock(span.to.addSecs(-3600), QTimeZone::utc());
    DocumentJournalViewController journal;
    journal.setClock(&clock);
    journal.setDocumentTypes(QStringLiteral("All"));
    journal.loadNib();
    journal.instantiateMainView();
    journal.prepareData();
    journal.dateFrom()->setDateTime(span.from);
    journal.dateTo()->setDateTime(span.to);
    journal.updateJournal();
    return journal.view()->documents().size();
}

void addJournal(const QString &name, int months)
{
    ReportBench::add(
        QStringLiteral("journalBesideSql") + name, ReportBench::Reach::OnePeriod,
        [months](Connector &connector) {
            JournalQueries::load(connector, JournalQueries::queriesFor(QStringLiteral("All"), 0),
                                 period(months).from.toSecsSinceEpoch(),
                                 period(months).to.toSecsSinceEpoch());
        },
        [months](benchmark::State &state, Connector &connector) {
            journalBesideSql(state, connector, months);
        });
    ReportBench::add(
        QStringLiteral("openJournalPage") + name, ReportBench::Reach::OnePeriod,
        [months](Connector &connector) { openJournal(connector, period(months)); },
        [months](benchmark::State &state, Connector &connector) {
            const Period span = period(months);
            BesideFloor::run(
                state, "page_ratio", [&] { return openJournal(connector, span); },
                [&] { return handWritten(connector.getDB(), span); });
        });
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    addJournal(QStringLiteral("Month"), 1);
    addJournal(QStringLiteral("Year"), 12);
    return ReportBench::main(argc, argv, QStringLiteral("/tmp/tarvik-bench"), QStringLiteral("journal.pdb"));
}
