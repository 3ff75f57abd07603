// Opening the "All" document journal: one month and one year of documents read, merged and
// sorted, and the same through the journal page (read, handed to the table, the tab title set).
// Beside each, in the same run and in turns, the hand-written SQL that returns the same rows
// with the same names into plain structs (one statement per document table on its date index,
// then one per catalog for the names its lines show; statements prepared once, as the
// connector keeps its own): sql_ratio is the journal's read over it, page_ratio the page's,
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

#include <DateField.h>

#include <QApplication>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <set>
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
    std::string comment;
    sqlite3_int64 contragentId, managerId, fromId, toId, itemId;
    // Shared with every line that shows the same record, as the journal shares its names.
    const std::string *contragent, *from, *to, *manager, *item;
};

std::string text(sqlite3_stmt *statement, int column)
{
    const auto *value = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
    return value ? std::string(value) : std::string();
}

// Statements prepared once and reused from build to build, as the connector keeps its own.
class Statements
{
public:
    explicit Statements(sqlite3 *db) : m_db(db) {}
    ~Statements()
    {
        for (auto &entry : m_prepared)
            sqlite3_finalize(entry.second);
    }
    Statements(const Statements &) = delete;
    Statements &operator=(const Statements &) = delete;

    // The statement of that text, ready to bind and step; reset after the last step by `done`.
    sqlite3_stmt *operator()(const std::string &sql)
    {
        sqlite3_stmt *&statement = m_prepared[sql];
        if (!statement)
            sqlite3_prepare_v3(m_db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
        return statement;
    }
    static void done(sqlite3_stmt *statement)
    {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }

private:
    sqlite3 *m_db;
    std::unordered_map<std::string, sqlite3_stmt *> m_prepared;
};

using Names = std::unordered_map<sqlite3_int64, std::string>;
using Ids = std::set<sqlite3_int64>;

// The names of the ids given, in one statement.
Names namesOf(Statements &statements, const char *table, const Ids &ids)
{
    Names names;
    if (ids.empty())
        return names;
    std::string sql = std::string("SELECT id, name FROM ") + table + " WHERE id IN (";
    for (const sqlite3_int64 id : ids)
        sql += std::to_string(id) + ',';
    sql.back() = ')';
    sqlite3_stmt *statement = statements(sql);
    while (sqlite3_step(statement) == SQLITE_ROW)
        names[sqlite3_column_int64(statement, 0)] = text(statement, 1);
    Statements::done(statement);
    return names;
}

const std::string *nameIn(const Names *names, sqlite3_int64 id)
{
    static const std::string none;
    if (!names)
        return &none;
    const auto found = names->find(id);
    return found == names->end() ? &none : &found->second;
}

// A document table, the catalogs of its source, target and caption item columns.
struct Family
{
    const char *table;
    const char *related;
    const char *from;
    const char *to;
    const char *item;
};

// The ids each catalog is asked for, by catalog table.
using Wanted = std::map<std::string, Ids>;

void want(Wanted &wanted, const char *table, sqlite3_int64 id)
{
    if (table && id)
        wanted[table].insert(id);
}

// The base columns, then the ids of the counterparty, the employee and the family's source,
// target and caption item, noted for the one name read per catalog.
void readLines(Statements &statements, const Family &family, const Period &span,
               std::vector<JournalLine> &lines, Wanted &wanted)
{
    const std::string sql =
        std::string("SELECT id, doc_number, date, doc_type_id, is_confirmed, is_correction, "
                    "doc_sum, comment, contragent_id, manager_id, ") +
        family.related + " FROM " + family.table + " WHERE date>?1 AND date<=?2";
    sqlite3_stmt *statement = statements(sql);
    sqlite3_bind_int64(statement, 1, span.from.toSecsSinceEpoch());
    sqlite3_bind_int64(statement, 2, span.to.toSecsSinceEpoch());
    const auto id = [statement](int column) { return sqlite3_column_int64(statement, column); };
    while (sqlite3_step(statement) == SQLITE_ROW) {
        JournalLine line{id(0),
                         id(1),
                         id(2),
                         id(3),
                         id(4) != 0,
                         id(5) != 0,
                         sqlite3_column_double(statement, 6),
                         text(statement, 7),
                         id(8),
                         id(9),
                         id(10),
                         id(11),
                         id(12),
                         {},
                         {},
                         {},
                         {},
                         {}};
        want(wanted, "contragent", line.contragentId);
        want(wanted, "manager", line.managerId);
        want(wanted, family.from, line.fromId);
        want(wanted, family.to, line.toId);
        want(wanted, family.item, line.itemId);
        lines.push_back(std::move(line));
    }
    Statements::done(statement);
}

size_t handWritten(Statements &statements, const Period &span)
{
    const Family families[] = {
        {"product_doc", "stock_from_id, stock_to_id, 0", "stock", "stock", nullptr},
        {"money_doc", "account_from_id, account_to_id, expend_id", "account", "account", "expend"},
        {"property_doc", "0, 0, property_id", nullptr, nullptr, "property"},
    };
    std::vector<JournalLine> lines;
    std::vector<const Family *> familyOf;
    Wanted wanted;
    for (const Family &family : families) {
        readLines(statements, family, span, lines, wanted);
        familyOf.resize(lines.size(), &family);
    }
    std::map<std::string, Names> names;
    for (const auto &[table, ids] : wanted)
        names[table] = namesOf(statements, table.c_str(), ids);
    const auto catalog = [&names](const char *table) -> const Names * {
        const auto found = table ? names.find(table) : names.end();
        return found == names.end() ? nullptr : &found->second;
    };
    const Names *contragents = catalog("contragent");
    const Names *managers = catalog("manager");
    const Family *family = nullptr;
    const Names *from = nullptr, *to = nullptr, *item = nullptr;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (familyOf[i] != family) {
            family = familyOf[i];
            from = catalog(family->from);
            to = catalog(family->to);
            item = catalog(family->item);
        }
        JournalLine &line = lines[i];
        line.contragent = nameIn(contragents, line.contragentId);
        line.manager = nameIn(managers, line.managerId);
        line.from = nameIn(from, line.fromId);
        line.to = nameIn(to, line.toId);
        line.item = nameIn(item, line.itemId);
    }
    // Merged in date order by position, as the journal orders its lines without moving them.
    std::vector<uint32_t> order(lines.size());
    for (uint32_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&lines](uint32_t a, uint32_t b) { return lines[a].date < lines[b].date; });
    return lines.size();
}

// The journal's read beside the hand-written one, in turns, and the heap its lines hold.
void journalBesideSql(benchmark::State &state, Connector &connector, int months)
{
    const Period span = period(months);
    const auto queries = JournalQueries::queriesFor(QStringLiteral("All"), 0);
    double bytes = 0;
    size_t rows = 0;
    Statements statements(connector.getDB());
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
        [&] { return handWritten(statements, span); });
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
            Statements statements(connector.getDB());
            BesideFloor::run(
                state, "page_ratio", [&] { return openJournal(connector, span); },
                [&] { return handWritten(statements, span); });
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
