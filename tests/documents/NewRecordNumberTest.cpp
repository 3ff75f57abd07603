#include "Account.h"
#include "Contragent.h"
#include "DeleteBasis.h"
#include "Expend.h"
#include "Manager.h"
#include "OtherProcess.h"
#include "PostingFixture.h"
#include "Product.h"
#include "ProjectIndexes.h"
#include "Property.h"
#include "Stock.h"
#include "StoredRecords.h"

#include <StatementPlans.h>

#include <sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <random>

namespace {

constexpr qint64 top = std::numeric_limits<qint64>::max();

// Every catalog whose records other tables name, as the program stores its new records.
const QMetaObject *const namedCatalogs[] = {&Stock::staticMetaObject,      &Product::staticMetaObject,
                                            &Contragent::staticMetaObject, &Manager::staticMetaObject,
                                            &Account::staticMetaObject,    &Expend::staticMetaObject,
                                            &Property::staticMetaObject,   &DeleteBasis::staticMetaObject};

// A project with the indexes the program makes on every file it opens, and another program on it
// that writes any value anywhere, as plain SQL.
class NewRecordNumber : public PostingFixture
{
protected:
    void SetUp() override
    {
        PostingFixture::SetUp();
        ASSERT_TRUE(ProjectIndexes::create(connector));
        other =
            std::make_unique<OtherProcess>(QString::fromUtf8(sqlite3_db_filename(connector.getDB(), "main")));
        ASSERT_TRUE(other->isOpen());
    }

    QString tableOf(const QMetaObject &catalog) { return connector.mappingList(className(catalog))->table; }
    QStringList namedBy(const QMetaObject &catalog)
    {
        return connector.mappingList(className(catalog))->namedBy;
    }
    static QString className(const QMetaObject &catalog)
    {
        return QString::fromLatin1(catalog.className()).section(QStringLiteral("::"), -1);
    }

    // A new record of the catalog stored as the program stores it; its number, 0 when refused.
    qint64 added(const QMetaObject &catalog)
    {
        const std::unique_ptr<QObject> record(catalog.newInstance());
        record->setProperty("name", QStringLiteral("New"));
        return connector.insert(*record) == 1 ? record->property("id").toLongLong() : 0;
    }

    // The statements run by the other program in one transaction of its own.
    void elsewhere(const QStringList &statements)
    {
        Connector &writer = other->connector();
        ASSERT_TRUE(writer.execService(QStringLiteral("BEGIN")));
        for (const QString &sql : statements)
            EXPECT_TRUE(writer.execService(sql))
                << sql.toStdString() << ": " << writer.serviceFailure().toStdString();
        ASSERT_TRUE(writer.execService(QStringLiteral("COMMIT")));
    }

    // The whole numbers the catalog's own rows and the columns naming them hold.
    QList<qint64> wholeNumbersNamed(const QMetaObject &catalog)
    {
        QList<qint64> numbers;
        for (const QString &column :
             QStringList{tableOf(catalog) + QStringLiteral(".id")} + namedBy(catalog)) {
            const QString sql = QStringLiteral("SELECT %2 FROM %1 WHERE typeof(%2)='integer'")
                                    .arg(column.section('.', 0, 0), column.section('.', 1));
            connector.selectRows(sql, {}, [&numbers](const SqlRow &row) { numbers.append(row.integer(0)); });
        }
        return numbers;
    }

    // The rows of other tables whose value names the record: equal to its number as SQLite joins.
    int rowsNaming(const QMetaObject &catalog, qint64 id)
    {
        int rows = 0;
        for (const QString &column : namedBy(catalog)) {
            const QString sql = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2=?")
                                    .arg(column.section('.', 0, 0), column.section('.', 1));
            connector.selectRows(sql, {id}, [&rows](const SqlRow &row) { rows += row.integer(0); });
        }
        return rows;
    }

    std::unique_ptr<OtherProcess> other;
};

} // namespace

// Every catalog record a document, a row or stock names: another program deletes the newest one
// while a column still names its number (in a file of any version: the names are plain SQL rows),
// and the record the program stores next takes a number above it. The number is read from the
// indexes' ends: no insert walks a table that grows with the documents.
TEST_F(NewRecordNumber, ANewCatalogRecordTakesNoNumberStillNamed)
{
    const struct
    {
        const char *table;
        const char *namedIn; // "table.column"
        std::function<qint64()> add;
    } cases[] = {
        {"stock", "product_doc.stock_from_id", [this] { return addStock("Store"); }},
        {"stock", "product_doc.stock_to_id", [this] { return addStock("Store"); }},
        {"stock", "stock_row.stock_id", [this] { return addStock("Store"); }},
        {"stock", "stock_history.stock_id", [this] { return addStock("Store"); }},
        {"product", "product_doc_row.product_id", [this] { return addProduct("Gears"); }},
        {"product", "stock_row.product_id", [this] { return addProduct("Gears"); }},
        {"product", "stock_history.product_id", [this] { return addProduct("Gears"); }},
        {"contragent", "product_doc.contragent_id", [this] { return addContragent("Acme"); }},
        {"contragent", "money_doc.contragent_id", [this] { return addContragent("Acme"); }},
        {"contragent", "property_doc.contragent_id", [this] { return addContragent("Acme"); }},
        {"manager", "product_doc.manager_id", [this] { return addEmployee("Ivan"); }},
        {"manager", "money_doc.manager_id", [this] { return addEmployee("Ivan"); }},
        {"manager", "money_doc.employee_id", [this] { return addEmployee("Ivan"); }},
        {"manager", "property_doc.manager_id", [this] { return addEmployee("Ivan"); }},
        {"account", "money_doc.account_from_id", [this] { return addAccount("Bank"); }},
        {"account", "money_doc.account_to_id", [this] { return addAccount("Bank"); }},
        {"expend", "money_doc.expend_id", [this] { return storedNamed<Expend>(connector, "Rent"); }},
        {"property", "property_doc.property_id", [this] { return addAsset("Van", 100); }},
        {"delete_basis", "property_doc.delete_basis_id",
         [this] { return storedNamed<DeleteBasis>(connector, "Theft"); }},
    };
    const StatementPlans plans(connector.getDB());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.namedIn);
        const QStringList named = QString::fromLatin1(c.namedIn).split('.');
        const qint64 gone = c.add();
        ASSERT_NE(gone, 0);
        execSql(QString("INSERT INTO %1 (%2) VALUES (%3)").arg(named.first(), named.last()).arg(gone));
        // As another program does: the record goes, what names it stays.
        execSql(QString("DELETE FROM %1 WHERE id=%2").arg(QString::fromLatin1(c.table)).arg(gone));
        const qint64 added = c.add();
        EXPECT_GT(added, gone);
        execSql(QString("DELETE FROM %1").arg(named.first()));
    }
    EXPECT_EQ(plans.fullScans(), QStringList()) << plans.printed().toStdString();
}

// Another program writes a value that is no record's number where records are named (a text, a
// real, a blob, the largest 64-bit number, ...) beside the number of a record it deletes: the
// program's next record of that catalog is stored, above the deleted one, and no whole number
// there names it. Every number is still read from the end of an index.
TEST_F(NewRecordNumber, AnOddValueWhereRecordsAreNamedBlocksNoNewRecord)
{
    const char *const oddValues[] = {"NULL",
                                     "''",
                                     "'abc'",
                                     "' 7'",
                                     "x'00ff'",
                                     "2.5",
                                     "3.0",
                                     "-5",
                                     "1e300",
                                     "-1e300",
                                     "0.25",
                                     "9223372036854775807",
                                     "-9223372036854775808",
                                     "9223372036854775807.0"};
    const StatementPlans plans(connector.getDB());
    for (const QMetaObject *catalog : namedCatalogs) {
        for (const QString &column : namedBy(*catalog)) {
            const QString table = column.section('.', 0, 0);
            for (const char *odd : oddValues) {
                SCOPED_TRACE(column.toStdString() + " holds " + odd);
                const qint64 gone = added(*catalog);
                ASSERT_NE(gone, 0) << connector.writeFailureText().toStdString();
                elsewhere({QStringLiteral("INSERT INTO %1 (%2) VALUES (%3), (%4)")
                               .arg(table, column.section('.', 1))
                               .arg(gone)
                               .arg(QLatin1String(odd)),
                           QStringLiteral("DELETE FROM %1 WHERE id=%2").arg(tableOf(*catalog)).arg(gone)});
                const qint64 id = added(*catalog);
                EXPECT_NE(id, 0) << connector.writeFailureText().toStdString();
                EXPECT_GT(id, gone);
                EXPECT_EQ(rowsNaming(*catalog, id), 0);
                elsewhere({QStringLiteral("DELETE FROM %1").arg(table)});
            }
        }
    }
    EXPECT_EQ(plans.fullScans(), QStringList()) << plans.printed().toStdString();
    // Every column naming records the insert reads through an index (the table's own ids are its
    // key; SQLite's plan says "SEARCH t" for the end of a table or a column without an index alike).
    for (const QString &sql : plans.statements()) {
        if (!sql.startsWith(QLatin1String("INSERT")))
            continue;
        const QString inserted = QStringLiteral("SEARCH ") + sql.section(' ', 2, 2);
        for (const QString &line : plans.planOf(sql)) {
            if (line.startsWith(QLatin1String("SEARCH ")) && !line.startsWith(QLatin1String("SEARCH (")) &&
                line != inserted && !line.startsWith(inserted + QLatin1Char(' '))) {
                EXPECT_TRUE(line.contains(QLatin1String(" USING INDEX ")) ||
                            line.contains(QLatin1String(" USING COVERING INDEX ")))
                    << line.toStdString() << " in " << sql.toStdString();
            }
        }
    }
}

// Storing a record costs SQLite as many steps whether the columns naming its catalog's records
// hold a few values or thousands, whole numbers alone or with odd values at both ends of each
// index: each largest number is read from the end of an index, past what is no number, never by a
// walk.
TEST_F(NewRecordNumber, TheNumberIsReadFromIndexEndsHoweverManyValuesNameRecords)
{
    const QMetaObject &catalog = Stock::staticMetaObject;
    const auto stepsOfAnInsert = [&] {
        EXPECT_NE(added(catalog), 0); // the connector keeps the statement from here on
        sqlite3_stmt *insert = nullptr;
        while ((insert = sqlite3_next_stmt(connector.getDB(), insert)) &&
               !QString::fromUtf8(sqlite3_sql(insert)).startsWith(QLatin1String("INSERT INTO stock ")))
            ;
        if (!insert)
            return -1;
        sqlite3_stmt_status(insert, SQLITE_STMTSTATUS_VM_STEP, 1);
        EXPECT_NE(added(catalog), 0);
        return sqlite3_stmt_status(insert, SQLITE_STMTSTATUS_VM_STEP, 0);
    };
    const auto nameRecords = [&](int many, const QStringList &values) {
        QStringList writes;
        for (const QString &column : namedBy(catalog)) {
            const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                       .arg(column.section('.', 0, 0), column.section('.', 1));
            for (int i = 1; i <= many; ++i) {
                writes.append(insert.arg(i));
                for (const QString &value : values)
                    writes.append(insert.arg(value));
            }
        }
        elsewhere(writes);
    };
    const QStringList oddValues{"NULL", "''", "'abc'", "x'00'", "-5", "2.5", QString::number(top)};
    for (const QStringList &values : {QStringList(), oddValues}) {
        SCOPED_TRACE(values.join(", ").toStdString());
        nameRecords(5, values);
        const int few = stepsOfAnInsert();
        nameRecords(1000, values);
        EXPECT_GT(few, 0);
        EXPECT_EQ(stepsOfAnInsert(), few);
    }
}

// Seeded random mixes of whole numbers and odd values in every column naming a catalog's records
// and among its own numbers: a new record is stored with a number no whole value there names,
// above every one named but the largest of all; it is refused, in words, only where the two
// largest numbers are both named.
TEST_F(NewRecordNumber, RandomMixesNeverGiveANamedNumberAndRefuseOnlyWhenNoneIsLeft)
{
    const QStringList oddValues{"NULL", "''",   "'abc'", "'12'",   "x'00ff'",
                                "2.5",  "-0.5", "1e300", "-1e300", "-9223372036854775808"};
    const qint64 nearTop[] = {top, top - 1, top - 2};
    std::mt19937 random(20261217);
    const auto chance = [&random](int percent) { return int(random() % 100) < percent; };
    const auto wholeNumber = [&]() -> qint64 {
        return chance(30) ? nearTop[random() % 3] : qint64(random() % 40) - 5;
    };
    int stored = 0;
    int refused = 0;
    for (int round = 0; round < 240; ++round) {
        const QMetaObject &catalog = *namedCatalogs[round % std::size(namedCatalogs)];
        SCOPED_TRACE("round " + std::to_string(round) + ", " + className(catalog).toStdString());
        QStringList writes{QStringLiteral("DELETE FROM %1").arg(tableOf(catalog))};
        for (const QString &column : namedBy(catalog))
            writes.append(QStringLiteral("DELETE FROM %1").arg(column.section('.', 0, 0)));
        for (int own = random() % 3; own > 0; --own)
            writes.append(QStringLiteral("INSERT OR IGNORE INTO %1 (id) VALUES (%2)")
                              .arg(tableOf(catalog))
                              .arg(wholeNumber()));
        for (const QString &column : namedBy(catalog)) {
            for (int value = random() % 4; value > 0; --value)
                writes.append(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(column.section('.', 0, 0), column.section('.', 1),
                                       chance(50) ? QString::number(wholeNumber())
                                                  : oddValues.at(random() % oddValues.size())));
        }
        elsewhere(writes);
        const QList<qint64> named = wholeNumbersNamed(catalog);
        const qint64 id = added(catalog);
        if (id == 0) {
            ++refused;
            EXPECT_EQ(connector.writeFailureText(),
                      "No number is left for a new record: the largest numbers are already in use");
            EXPECT_TRUE(named.contains(top) && named.contains(top - 1)) << writes.join("; ").toStdString();
            continue;
        }
        ++stored;
        EXPECT_GT(id, 0);
        EXPECT_FALSE(named.contains(id)) << writes.join("; ").toStdString();
        for (qint64 number : named)
            EXPECT_TRUE(number == top || number < id)
                << number << " named; " << writes.join("; ").toStdString();
    }
    // The mixes reach both answers.
    EXPECT_GT(stored, 0);
    EXPECT_GT(refused, 0);
}

namespace {

constexpr int racingStores = 150;

// Another process of the program storing warehouses one by one as fast as it can; exits 0 when
// every one was stored.
[[noreturn]] void storeWarehouses(const QString &path, int go)
{
    Connector connector;
    connector.setBusyTimeout(60000);
    char word = 0;
    if (!connector.checkDB(path) || ::read(go, &word, 1) != 1)
        _exit(2);
    // What is checked is which numbers the stores take, not that they outlive a power loss.
    if (sqlite3_exec(connector.getDB(), "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr) != SQLITE_OK)
        _exit(3);
    for (int i = 0; i < racingStores; ++i) {
        Stock stock;
        stock.setName(QStringLiteral("Theirs"));
        if (connector.insert(stock) != 1)
            _exit(4);
    }
    _exit(0);
}

} // namespace

// Two processes store new warehouses at once while odd values and the largest 64-bit number name
// warehouses: every store of both is stored, each under a number of its own that nothing names.
TEST_F(NewRecordNumber, TwoProcessesStoringAtOnceEachTakeANumberNothingNames)
{
    const QMetaObject &catalog = Stock::staticMetaObject;
    elsewhere({QStringLiteral("INSERT INTO stock_row (stock_id) VALUES (''), (7), (9223372036854775807)"),
               QStringLiteral("INSERT INTO product_doc (stock_to_id) VALUES ('abc'), (2.5), (12)")});
    const QString path = QString::fromUtf8(sqlite3_db_filename(connector.getDB(), "main"));
    // Nothing of SQLite's open file state goes into the child.
    other.reset();
    connector.close();
    int go[2] = {-1, -1};
    ASSERT_EQ(::pipe(go), 0);
    const pid_t child = fork();
    if (child == 0) {
        ::close(go[1]);
        storeWarehouses(path, go[0]);
    }
    ::close(go[0]);
    const bool opened = connector.checkDB(path);
    connector.setBusyTimeout(60000);
    const char word = 'g';
    EXPECT_EQ(::write(go[1], &word, 1), 1);
    ::close(go[1]);
    int stored = 0;
    for (int i = 0; opened && i < racingStores; ++i) {
        Stock stock;
        stock.setName(QStringLiteral("Ours"));
        stored += connector.insert(stock);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(opened);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(stored, racingStores) << connector.writeFailureText().toStdString();
    EXPECT_EQ(count("stock"), 2 * racingStores);
    QList<qint64> ids;
    connector.selectRows(QStringLiteral("SELECT id FROM stock"), {},
                         [&ids](const SqlRow &row) { ids.append(row.integer(0)); });
    for (qint64 id : ids)
        EXPECT_EQ(rowsNaming(catalog, id), 0) << id;
    EXPECT_GT(*std::min_element(ids.begin(), ids.end()), 12);
}
