// The connector's cost over the bare SQLite C API: reading 100,000 rows of a ten-column
// record through freeSQL, and inserting 100,000 records in one transaction through insert,
// each beside the same work done with one prepared statement stepped per row (the raw read
// reserves its vector up front). ReadBesideRawLoop and InsertBesideRawApi run the connector and
// the raw loop alternately in one run; their ratios (freeSQL_to_raw_ratio, insert_to_raw_ratio)
// are the first's time over the second's. ReadBesideHandRecords sets the same records' members
// by hand from the raw loop: what any reader that gives QObject records pays (each is two
// allocations the plain row does not make). ReadByIdBesideRawLoop reads 20,000 of the records
// one by one through get beside one prepared statement reset, bound and stepped per id
// (get_to_raw_ratio): what a reader pays per statement run rather than per row.
// InsertNamedBesideRawApi inserts 20,000 records of a table whose rows the 100,000 rows name
// (namedBy, each naming column indexed; /1: with values that are no number at both ends of the
// indexes), the insert choosing each number above every one named, beside the raw insert that
// lets SQLite choose (named_insert_to_raw_ratio). The project is made in a temporary folder
// inside the folder given (default: the system's temporary folder).
//   connector_bench [folder] [--benchmark_... options]
#include "BenchArguments.h"
#include "BesideFloor.h"
#include "Bundle.h"
#include "Connector.h"

#include <QDir>
#include <QObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <vector>

namespace {

constexpr int rowCount = 100000;
constexpr int byIdCount = 20000;

class BenchRecord : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint64 id MEMBER m_id)
    Q_PROPERTY(QString name MEMBER m_name)
    Q_PROPERTY(QString code MEMBER m_code)
    Q_PROPERTY(double price MEMBER m_price)
    Q_PROPERTY(double cost MEMBER m_cost)
    Q_PROPERTY(double amount MEMBER m_amount)
    Q_PROPERTY(qint64 date MEMBER m_date)
    Q_PROPERTY(qint64 count MEMBER m_count)
    Q_PROPERTY(qint64 groupId MEMBER m_groupId)
    Q_PROPERTY(bool isHidden MEMBER m_isHidden)
    Q_PROPERTY(QString note MEMBER m_note)
public:
    Q_INVOKABLE BenchRecord() = default;
    qint64 m_id = 0;
    QString m_name;
    QString m_code;
    double m_price = 0;
    double m_cost = 0;
    double m_amount = 0;
    qint64 m_date = 0;
    qint64 m_count = 0;
    qint64 m_groupId = 0;
    bool m_isHidden = false;
    QString m_note;
};

// A record the bench table's rows name by id (group_id, count).
class BenchGroup : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint64 id MEMBER m_id)
    Q_PROPERTY(QString name MEMBER m_name)
public:
    Q_INVOKABLE BenchGroup() = default;
    qint64 m_id = 0;
    QString m_name;
};

// The same row as plain data, for the hand-written side.
struct PlainRow
{
    qint64 id;
    QString name, code;
    double price, cost, amount;
    qint64 date, count, groupId;
    bool isHidden;
    QString note;
};

const char *mappingList = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>table</key><string>bench</string>
<key>collecting</key><false/>
<key>fields</key><array>
<dict><key>name</key><string>name</string><key>fieldName</key><string>name</string><key>type</key><string>TEXT</string><key>default</key><false/><key>value</key><string></string></dict>
<dict><key>name</key><string>code</string><key>fieldName</key><string>code</string><key>type</key><string>TEXT</string><key>default</key><false/><key>value</key><string></string></dict>
<dict><key>name</key><string>price</string><key>fieldName</key><string>price</string><key>type</key><string>REAL</string><key>default</key><false/><key>value</key><real>0</real></dict>
<dict><key>name</key><string>cost</string><key>fieldName</key><string>cost</string><key>type</key><string>REAL</string><key>default</key><false/><key>value</key><real>0</real></dict>
<dict><key>name</key><string>amount</string><key>fieldName</key><string>amount</string><key>type</key><string>REAL</string><key>default</key><false/><key>value</key><real>0</real></dict>
<dict><key>name</key><string>date</string><key>fieldName</key><string>date</string><key>type</key><string>INTEGER</string><key>default</key><false/><key>value</key><integer>0</integer></dict>
<dict><key>name</key><string>count</string><key>fieldName</key><string>count</string><key>type</key><string>INTEGER</string><key>default</key><false/><key>value</key><integer>0</integer></dict>
<dict><key>name</key><string>groupId</string><key>fieldName</key><string>group_id</string><key>type</key><string>INTEGER</string><key>default</key><false/><key>value</key><integer>0</integer></dict>
<dict><key>name</key><string>isHidden</string><key>fieldName</key><string>is_hidden</string><key>type</key><string>BOOL</string><key>default</key><false/><key>value</key><false/></dict>
<dict><key>name</key><string>note</string><key>fieldName</key><string>note</string><key>type</key><string>TEXT</string><key>default</key><false/><key>value</key><string></string></dict>
</array></dict></plist>
)";

const char *groupMappingList = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>table</key><string>bench_group</string>
<key>collecting</key><false/>
<key>namedBy</key><array><string>bench.group_id</string><string>bench.count</string></array>
<key>fields</key><array>
<dict><key>name</key><string>name</string><key>fieldName</key><string>name</string><key>type</key><string>TEXT</string><key>default</key><false/><key>value</key><string></string></dict>
</array></dict></plist>
)";

const char *insertText =
    "INSERT INTO bench ( name, code, price, cost, amount, date, count, group_id, is_hidden, note) "
    "VALUES (?,?,?,?,?,?,?,?,?,?)";

// Where the temporary project is made: the folder given, else the system's temporary folder.
QString g_folder = QDir::tempPath();

struct Fixture
{
    QTemporaryDir folder{g_folder + QStringLiteral("/connector-bench-XXXXXX")};
    Connector connector;

    Fixture()
    {
        writeList("BenchRecord", mappingList);
        writeList("BenchGroup", groupMappingList);
        Bundle::setRoot(folder.path());
        connector.createDBWithPath(folder.filePath(QStringLiteral("bench.pdb")));
        connector.createTableForObject(BenchRecord::staticMetaObject);
        connector.createTableForObject(BenchGroup::staticMetaObject);
    }
    void writeList(const char *name, const char *text)
    {
        QFile list(folder.filePath(QLatin1String(name) + QStringLiteral(".plist")));
        list.open(QIODevice::WriteOnly);
        list.write(text);
    }
    sqlite3 *db() { return connector.getDB(); }
    void exec(const char *sql) { sqlite3_exec(db(), sql, nullptr, nullptr, nullptr); }
};

Fixture &fixture()
{
    static Fixture instance;
    return instance;
}

void bindRow(sqlite3_stmt *statement, int i)
{
    const QByteArray name = QStringLiteral("Product %1").arg(i).toUtf8();
    const QByteArray code = QByteArray::number(100000 + i);
    sqlite3_bind_text(statement, 1, name.constData(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, code.constData(), static_cast<int>(code.size()), SQLITE_TRANSIENT);
    sqlite3_bind_double(statement, 3, i * 0.5);
    sqlite3_bind_double(statement, 4, i * 0.25);
    sqlite3_bind_double(statement, 5, 3.0);
    sqlite3_bind_int64(statement, 6, 1700000000 + i);
    sqlite3_bind_int64(statement, 7, i % 17);
    sqlite3_bind_int64(statement, 8, i % 40);
    sqlite3_bind_int64(statement, 9, i % 2);
    sqlite3_bind_text(statement, 10, "a note", -1, SQLITE_STATIC);
}

void insertRawRows()
{
    Fixture &f = fixture();
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(f.db(), insertText, -1, &statement, nullptr);
    f.exec("BEGIN");
    for (int i = 0; i < rowCount; ++i) {
        bindRow(statement, i);
        sqlite3_step(statement);
        sqlite3_reset(statement);
    }
    f.exec("COMMIT");
    sqlite3_finalize(statement);
}

void fillTable()
{
    fixture().exec("DELETE FROM bench");
    insertRawRows();
}

// The raw loop: one prepared statement stepped per row into plain rows kept in a vector.
size_t readRawRows()
{
    std::vector<PlainRow> rows;
    rows.reserve(rowCount);
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(fixture().db(), "SELECT * FROM bench", -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        rows.push_back(PlainRow{sqlite3_column_int64(statement, 0), BesideFloor::text(statement, 1),
                                BesideFloor::text(statement, 2), sqlite3_column_double(statement, 3),
                                sqlite3_column_double(statement, 4), sqlite3_column_double(statement, 5),
                                sqlite3_column_int64(statement, 6), sqlite3_column_int64(statement, 7),
                                sqlite3_column_int64(statement, 8), sqlite3_column_int64(statement, 9) != 0,
                                BesideFloor::text(statement, 10)});
    }
    sqlite3_finalize(statement);
    benchmark::DoNotOptimize(rows.data());
    return rows.size();
}

size_t readThroughFreeSQL()
{
    return fixture().connector.freeSQL<BenchRecord>().size();
}

// The connector's record of the statement's row, its members set by hand.
std::unique_ptr<BenchRecord> handRecord(sqlite3_stmt *statement)
{
    auto record = std::make_unique<BenchRecord>();
    record->m_id = sqlite3_column_int64(statement, 0);
    record->m_name = BesideFloor::text(statement, 1);
    record->m_code = BesideFloor::text(statement, 2);
    record->m_price = sqlite3_column_double(statement, 3);
    record->m_cost = sqlite3_column_double(statement, 4);
    record->m_amount = sqlite3_column_double(statement, 5);
    record->m_date = sqlite3_column_int64(statement, 6);
    record->m_count = sqlite3_column_int64(statement, 7);
    record->m_groupId = sqlite3_column_int64(statement, 8);
    record->m_isHidden = sqlite3_column_int64(statement, 9) != 0;
    record->m_note = BesideFloor::text(statement, 10);
    return record;
}

// The raw loop making the connector's records and setting their members by hand.
size_t readHandRecords()
{
    std::vector<std::unique_ptr<BenchRecord>> records;
    records.reserve(rowCount);
    BesideFloor::eachRow(fixture().db(), "SELECT * FROM bench",
                         [&](sqlite3_stmt *statement) { records.push_back(handRecord(statement)); });
    benchmark::DoNotOptimize(records.data());
    return records.size();
}

// The ids read one by one: spread over the table, the same for both sides.
qint64 byIdAt(int i)
{
    return 1 + (static_cast<qint64>(i) * 7919) % rowCount;
}

size_t readByIdThroughGet()
{
    size_t read = 0;
    for (int i = 0; i < byIdCount; ++i) {
        const std::unique_ptr<BenchRecord> record = fixture().connector.get<BenchRecord>(byIdAt(i));
        read += record ? 1 : 0;
        benchmark::DoNotOptimize(record.get());
    }
    return read;
}

// The raw side of reading by id: one statement kept, a record made and set by hand per id.
size_t readByIdRaw()
{
    size_t read = 0;
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(fixture().db(), "SELECT * FROM bench WHERE id=?", -1, &statement, nullptr);
    for (int i = 0; i < byIdCount; ++i) {
        sqlite3_bind_int64(statement, 1, byIdAt(i));
        if (sqlite3_step(statement) == SQLITE_ROW) {
            const std::unique_ptr<BenchRecord> record = handRecord(statement);
            benchmark::DoNotOptimize(record.get());
            ++read;
        }
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    return read;
}

void ReadRawApi(benchmark::State &state)
{
    fillTable();
    for (auto _ : state) {
        if (readRawRows() != rowCount)
            state.SkipWithError("wrong row count");
    }
}

void ReadConnector(benchmark::State &state)
{
    fillTable();
    for (auto _ : state) {
        const auto records = fixture().connector.freeSQL<BenchRecord>();
        if (records.size() != rowCount)
            state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(records.data());
    }
}

// freeSQL beside the raw loop in one run; freeSQL_to_raw_ratio is the first's time over the second's.
void ReadBesideRawLoop(benchmark::State &state)
{
    fillTable();
    BesideFloor::run(state, "freeSQL_to_raw_ratio", readThroughFreeSQL, readRawRows);
}

// freeSQL beside records made by hand; freeSQL_to_hand_records_ratio is the first's time over the second's.
void ReadBesideHandRecords(benchmark::State &state)
{
    fillTable();
    BesideFloor::run(state, "freeSQL_to_hand_records_ratio", readThroughFreeSQL, readHandRecords);
}

// get beside the raw loop by id; get_to_raw_ratio is the first's time over the second's.
void ReadByIdBesideRawLoop(benchmark::State &state)
{
    fillTable();
    BesideFloor::run(state, "get_to_raw_ratio", readByIdThroughGet, readByIdRaw);
}

void InsertRawApi(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        fixture().exec("DELETE FROM bench");
        state.ResumeTiming();
        insertRawRows();
    }
}

std::vector<std::unique_ptr<BenchRecord>> recordsToInsert()
{
    std::vector<std::unique_ptr<BenchRecord>> records;
    for (int i = 0; i < rowCount; ++i) {
        auto record = std::make_unique<BenchRecord>();
        record->m_name = QStringLiteral("Product %1").arg(i);
        record->m_code = QString::number(100000 + i);
        record->m_price = i * 0.5;
        record->m_cost = i * 0.25;
        record->m_amount = 3.0;
        record->m_date = 1700000000 + i;
        record->m_count = i % 17;
        record->m_groupId = i % 40;
        record->m_isHidden = i % 2;
        record->m_note = QStringLiteral("a note");
        records.push_back(std::move(record));
    }
    return records;
}

// The records inserted anew (ids back to 0) in one transaction; the rows stored, 0 on failure.
size_t insertThroughConnector(const std::vector<std::unique_ptr<BenchRecord>> &records)
{
    Connector &connector = fixture().connector;
    for (const auto &record : records)
        record->m_id = 0;
    connector.execService(QStringLiteral("BEGIN"));
    size_t inserted = 0;
    for (const auto &record : records)
        inserted += static_cast<size_t>(connector.insert(*record));
    return connector.execService(QStringLiteral("COMMIT")) ? inserted : 0;
}

void InsertConnector(benchmark::State &state)
{
    const std::vector<std::unique_ptr<BenchRecord>> records = recordsToInsert();
    for (auto _ : state) {
        state.PauseTiming();
        fixture().exec("DELETE FROM bench");
        state.ResumeTiming();
        if (insertThroughConnector(records) != rowCount)
            state.SkipWithError("commit failed");
    }
}

// insert beside the raw loop in one run, each side on an emptied table.
void InsertBesideRawApi(benchmark::State &state)
{
    const std::vector<std::unique_ptr<BenchRecord>> records = recordsToInsert();
    BesideFloor::run(
        state, "insert_to_raw_ratio",
        [&records] {
            fixture().exec("DELETE FROM bench");
            return insertThroughConnector(records);
        },
        [] {
            fixture().exec("DELETE FROM bench");
            insertRawRows();
            return static_cast<size_t>(rowCount);
        });
}

constexpr int groupCount = 20000;

// The named rows, their naming columns indexed as a project's are, with (odd) what another
// program may leave where numbers belong at both ends of each index: no number, texts, a blob,
// the largest 64-bit number.
void fillNamingTable(bool odd)
{
    fillTable();
    fixture().exec("CREATE INDEX IF NOT EXISTS bench_group_id ON bench(group_id)");
    fixture().exec("CREATE INDEX IF NOT EXISTS bench_count ON bench(count)");
    if (odd)
        fixture().exec("INSERT INTO bench (group_id, count) VALUES (NULL, NULL), ('', 'abc'), (x'00', -5), "
                       "(9223372036854775807, 9223372036854775807)");
}

size_t insertGroupsThroughConnector()
{
    Connector &connector = fixture().connector;
    fixture().exec("DELETE FROM bench_group");
    BenchGroup group;
    connector.execService(QStringLiteral("BEGIN"));
    size_t inserted = 0;
    for (int i = 0; i < groupCount; ++i) {
        group.m_id = 0;
        group.m_name = QStringLiteral("Group %1").arg(i);
        inserted += static_cast<size_t>(connector.insert(group));
    }
    return connector.execService(QStringLiteral("COMMIT")) ? inserted : 0;
}

size_t insertGroupsRaw()
{
    Fixture &f = fixture();
    f.exec("DELETE FROM bench_group");
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(f.db(), "INSERT INTO bench_group (name) VALUES (?)", -1, &statement, nullptr);
    f.exec("BEGIN");
    for (int i = 0; i < groupCount; ++i) {
        const QByteArray name = QStringLiteral("Group %1").arg(i).toUtf8();
        sqlite3_bind_text(statement, 1, name.constData(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
        sqlite3_step(statement);
        sqlite3_reset(statement);
    }
    f.exec("COMMIT");
    sqlite3_finalize(statement);
    return groupCount;
}

// Records whose number the insert chooses beside the raw insert in one run; the argument 1 puts
// odd values at the ends of the naming columns' indexes.
void InsertNamedBesideRawApi(benchmark::State &state)
{
    fillNamingTable(state.range(0) == 1);
    BesideFloor::run(state, "named_insert_to_raw_ratio", insertGroupsThroughConnector, insertGroupsRaw);
    // The other benchmarks insert into the bench table without them.
    fixture().exec("DROP INDEX bench_group_id");
    fixture().exec("DROP INDEX bench_count");
}

BENCHMARK(ReadRawApi)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ReadConnector)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ReadBesideRawLoop)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(ReadBesideHandRecords)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(ReadByIdBesideRawLoop)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(InsertRawApi)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(InsertConnector)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(InsertBesideRawApi)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK(InsertNamedBesideRawApi)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    g_folder = BenchArguments::take(argc, argv, {QStringLiteral("[folder]"), {}, {}}).path(0, g_folder);
    QDir().mkpath(g_folder);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#include "connector_bench.moc"
