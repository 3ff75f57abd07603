#include "ConnectorFixture.h"
#include "TestRecords.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <chrono>
#include <thread>

using namespace rowgatetest;

namespace {

class ConnectorDurabilityTest : public ConnectorFixture
{
protected:
    void SetUp() override
    {
        ConnectorFixture::SetUp();
        openProject();
    }

    // A second connection to the project that holds the write lock until released.
    struct OtherWriter
    {
        sqlite3 *db = nullptr;
        explicit OtherWriter(const QString &path)
        {
            sqlite3_open(path.toUtf8().constData(), &db);
            sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            sqlite3_exec(db, "INSERT INTO warehouse (name) VALUES ('other')", nullptr, nullptr, nullptr);
        }
        void commit() { sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr); }
        ~OtherWriter() { sqlite3_close_v2(db); }
    };

    qint64 count(const QString &table)
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toLongLong();
    }

    int statementsOnConnection()
    {
        int open = 0;
        for (sqlite3_stmt *s = sqlite3_next_stmt(m_connector.getDB(), nullptr); s;
             s = sqlite3_next_stmt(m_connector.getDB(), s))
            ++open;
        return open;
    }
};

} // namespace

TEST_F(ConnectorDurabilityTest, ConnectionsSyncTheFolderAndKeepARollbackJournal)
{
    EXPECT_EQ(scalar(QStringLiteral("PRAGMA synchronous")).toLongLong(), 3); // EXTRA
    EXPECT_EQ(scalar(QStringLiteral("PRAGMA journal_mode")).toString(), "delete");
    Warehouse warehouse;
    ASSERT_EQ(m_connector.insert(warehouse), 1);
    // Between writes the project is the one file.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("project.pdb-journal"))));
}

TEST_F(ConnectorDurabilityTest, BeginTakesTheWriteLockAndWaitsForAnotherWriter)
{
    m_connector.setBusyTimeout(100);
    m_connector.close();
    ASSERT_TRUE(m_connector.checkDB(path(QStringLiteral("project.pdb"))));
    {
        OtherWriter other(path(QStringLiteral("project.pdb")));
        // The lock is taken by BEGIN itself, so the writer learns at once that it must wait.
        EXPECT_FALSE(m_connector.execService(QStringLiteral("BEGIN")));
        EXPECT_EQ(m_connector.serviceFailure(), "database is locked");
        EXPECT_EQ(m_connector.writeFailureText(), "The project file is busy");
    }
    m_connector.setBusyTimeout(5000);
    m_connector.close();
    ASSERT_TRUE(m_connector.checkDB(path(QStringLiteral("project.pdb"))));
    OtherWriter other(path(QStringLiteral("project.pdb")));
    std::thread release([&other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        other.commit();
    });
    const bool began = m_connector.execService(QStringLiteral("BEGIN"));
    release.join();
    ASSERT_TRUE(began);
    Warehouse warehouse;
    EXPECT_EQ(m_connector.insert(warehouse), 1);
    EXPECT_TRUE(m_connector.execService(QStringLiteral("COMMIT")));
    EXPECT_EQ(count(QStringLiteral("warehouse")), 2);
}

TEST_F(ConnectorDurabilityTest, ReplacingAProjectRemovesItsJournalToo)
{
    const QString project = path(QStringLiteral("project.pdb"));
    m_connector.close();
    QFile journal(project + QStringLiteral("-journal"));
    ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
    journal.write("left by a crash");
    journal.close();
    EXPECT_TRUE(Connector::removeProjectFile(project));
    EXPECT_FALSE(QFileInfo::exists(project));
    EXPECT_FALSE(QFileInfo::exists(journal.fileName()));
    EXPECT_TRUE(Connector::removeProjectFile(project)); // nothing there is nothing to remove
}

TEST_F(ConnectorDurabilityTest, OpeningRunsTheOpeningStatementsAndPassesOverFailingOnes)
{
    m_connector.setOpeningStatements({QStringLiteral("CREATE INDEX IF NOT EXISTS item_date ON item(date)"),
                                      QStringLiteral("CREATE INDEX IF NOT EXISTS nowhere ON missing(x)")});
    m_connector.close();
    ASSERT_TRUE(m_connector.checkDB(path(QStringLiteral("project.pdb"))));
    EXPECT_EQ(scalar(QStringLiteral("SELECT name FROM sqlite_master WHERE type='index' AND tbl_name='item'"))
                  .toString(),
              "item_date");
    EXPECT_TRUE(m_connector.checkDB(path(QStringLiteral("project.pdb")))); // again: nothing new
}

// A text runs at an opening while anything it makes "IF NOT EXISTS" is missing from the file, and
// is left out while the file holds all of it; a text that makes nothing by name runs every time.
TEST_F(ConnectorDurabilityTest, AnOpeningTextRunsWhileTheFileLacksWhatItMakes)
{
    const QString project = path(QStringLiteral("project.pdb"));
    m_connector.setOpeningStatements(
        {QStringLiteral("CREATE TABLE IF NOT EXISTS runs (text TEXT)"),
         QStringLiteral("INSERT INTO runs VALUES ('any')"),
         QStringLiteral("CREATE TABLE IF NOT EXISTS kept (id INTEGER PRIMARY KEY); "
                        "CREATE TRIGGER IF NOT EXISTS keep AFTER DELETE ON item BEGIN "
                        "INSERT INTO kept VALUES (OLD.id); END; INSERT INTO runs VALUES ('keep')")});
    const auto runs = [this] {
        return scalar(QStringLiteral("SELECT group_concat(text) FROM (SELECT text FROM runs ORDER BY rowid)"))
            .toString();
    };
    for (const char *drop : {"", "DROP TRIGGER keep", "DROP TABLE kept"}) {
        if (*drop)
            ASSERT_TRUE(m_connector.execService(QString::fromLatin1(drop)));
        m_connector.close();
        ASSERT_TRUE(m_connector.checkDB(project));
    }
    ASSERT_TRUE(m_connector.checkDB(project)); // again: all there
    EXPECT_EQ(runs(), "any,keep,any,keep,any,keep,any");
}

// The opening statements share one transaction; one that cannot write (another program holds
// the lock) is passed over and the file is left free for that program and for our writes.
TEST_F(ConnectorDurabilityTest, OpeningStatementsThatCannotWriteLeaveNoTransactionOpen)
{
    const QString project = path(QStringLiteral("project.pdb"));
    m_connector.setBusyTimeout(50);
    m_connector.setOpeningStatements({QStringLiteral("CREATE INDEX IF NOT EXISTS item_date ON item(date)")});
    m_connector.close();
    {
        OtherWriter other(project);
        ASSERT_TRUE(m_connector.checkDB(project));
        EXPECT_EQ(sqlite3_get_autocommit(m_connector.getDB()), 1);
        EXPECT_EQ(sqlite3_exec(other.db, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    Warehouse warehouse;
    EXPECT_EQ(m_connector.insert(warehouse), 1);
    EXPECT_EQ(count(QStringLiteral("warehouse")), 2);
    ASSERT_TRUE(m_connector.checkDB(project));
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name='item_date'")).toLongLong(), 1);
}

TEST_F(ConnectorDurabilityTest, StatementsArePreparedOnceAndFinalisedWithTheConnection)
{
    auto item = std::make_unique<Item>();
    item->addRow(1);
    ASSERT_EQ(m_connector.insert(*item), 1);
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(m_connector.get<Item>(item->id()), nullptr);
        ASSERT_EQ(m_connector.update(*item), 1);
    }
    const int kept = statementsOnConnection();
    for (int i = 0; i < 20; ++i) {
        ASSERT_NE(m_connector.get<Item>(item->id()), nullptr);
        ASSERT_EQ(m_connector.update(*item), 1);
    }
    EXPECT_EQ(statementsOnConnection(), kept);
    // None of them holds the file: another connection can write at once.
    sqlite3 *other = nullptr;
    sqlite3_open(path(QStringLiteral("project.pdb")).toUtf8().constData(), &other);
    EXPECT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE; COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    // A table changed under a kept statement is read as it is now.
    exec(QStringLiteral("DELETE FROM item_row"));
    EXPECT_TRUE(m_connector.get<Item>(item->id())->rows().isEmpty());
}

TEST_F(ConnectorDurabilityTest, NestedReadsOfTheSameStatementEachGetTheirOwn)
{
    // Each node's next node is read while the outer selection still steps its own rows.
    exec(QStringLiteral("INSERT INTO node (id, next_id) VALUES (1, 2), (2, 3), (3, 0)"));
    const auto nodes = m_connector.freeSQL<Node>();
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(nodes[0]->next()->id(), 2);
    EXPECT_EQ(nodes[0]->next()->next()->id(), 3);
    EXPECT_EQ(nodes[2]->m_nextId, 0);
}

TEST_F(ConnectorDurabilityTest, UpdateFieldsWritesOnlyItsColumnsAndOnlyAnExistingRow)
{
    auto item = std::make_unique<Item>();
    item->m_name = QStringLiteral("Box");
    item->m_price = 2;
    ASSERT_EQ(m_connector.insert(*item), 1);
    item->m_name = QStringLiteral("Changed in memory only");
    item->m_price = 7.5;
    EXPECT_EQ(m_connector.updateFields(*item, {QStringLiteral("price")}), 1);
    const auto stored = m_connector.get<Item>(item->id());
    EXPECT_EQ(stored->m_price, 7.5);
    EXPECT_EQ(stored->m_name, "Box");
    EXPECT_EQ(m_connector.updateFields(*item, {QStringLiteral("noSuchProperty")}), 0);
    item->setId(999);
    EXPECT_EQ(m_connector.updateFields(*item, {QStringLiteral("price")}), 0);
}

// Each list of fields is its own statement, whatever lists ran before on the same class.
TEST_F(ConnectorDurabilityTest, UpdateFieldsWritesEachListOfFieldsItNames)
{
    auto item = std::make_unique<Item>();
    item->m_name = QStringLiteral("Box");
    item->m_price = 2;
    ASSERT_EQ(m_connector.insert(*item), 1);
    struct Case
    {
        QStringList fields;
        QString name;
        double price;
        QString storedName;
        double storedPrice;
    };
    const Case cases[] = {
        {{"name", "price"}, "Crate", 3, "Crate", 3}, {{"price"}, "Bin", 4, "Crate", 4},
        {{"price", "name"}, "Bag", 5, "Bag", 5},     {{"name"}, "Tin", 6, "Tin", 5},
        {{"name", "price"}, "Jar", 7, "Jar", 7},
    };
    for (const Case &c : cases) {
        item->m_name = c.name;
        item->m_price = c.price;
        EXPECT_EQ(m_connector.updateFields(*item, c.fields), 1) << c.fields.join(',').toStdString();
        const auto stored = m_connector.get<Item>(item->id());
        EXPECT_EQ(stored->m_name, c.storedName);
        EXPECT_EQ(stored->m_price, c.storedPrice);
    }
}

TEST_F(ConnectorDurabilityTest, RowsOnlySelectionLoadsNoRelatedRecords)
{
    auto item = std::make_unique<Item>();
    item->warehouse()->m_name = QStringLiteral("Main");
    item->addRow(1);
    ASSERT_EQ(m_connector.insert(*item), 1);
    recordStatements();
    const auto headers = m_connector.freeSQLRowsOnly<Item>(QStringLiteral("WHERE id=?"), {item->id()});
    ASSERT_EQ(headers.size(), 1u);
    EXPECT_TRUE(headers[0]->rows().isEmpty());
    EXPECT_EQ(headers[0]->warehouse()->id(), 0);
    EXPECT_EQ(m_statements, QStringList{QStringLiteral("SELECT * FROM item WHERE id=?")});
}
