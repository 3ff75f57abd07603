#include "ReadSnapshot.h"
#include "ConnectorFixture.h"
#include "StoreTransaction.h"
#include "TestRecords.h"

#include <sqlite3.h>

#include <functional>

using namespace rowgatetest;

namespace {

// The fixture's connector reads; `other` is a second process on the same file, which gives up
// at once where it would wait for a lock.
class ReadSnapshotTest : public ConnectorFixture
{
protected:
    void SetUp() override
    {
        ConnectorFixture::SetUp();
        openProject();
        ASSERT_TRUE(other.checkDB(path(QStringLiteral("project.pdb"))));
        other.setBusyTimeout(0);
    }

    void TearDown() override
    {
        other.close();
        ConnectorFixture::TearDown();
    }

    static qint64 warehouses(Connector &connector)
    {
        qint64 count = -1;
        connector.selectRows(QStringLiteral("SELECT COUNT(*) FROM warehouse"), {},
                             [&count](const SqlRow &row) { count = row.integer(0); });
        return count;
    }

    static bool store(Connector &connector)
    {
        Warehouse warehouse;
        warehouse.m_name = QStringLiteral("Main");
        return connector.insert(warehouse) == 1;
    }

    static bool storeCommitted(Connector &connector)
    {
        StoreTransaction transaction(connector);
        return store(connector) && transaction.commit();
    }

    bool inTransaction() { return !sqlite3_get_autocommit(m_connector.getDB()); }

    Connector other;
};

} // namespace

// The reads of a snapshot agree while another process writes; the other can take its write
// lock meanwhile and commits once the snapshot has ended.
TEST_F(ReadSnapshotTest, ReadsOneStateWithoutTheWriteLock)
{
    ASSERT_TRUE(store(m_connector));
    {
        const ReadSnapshot snapshot(m_connector);
        EXPECT_TRUE(snapshot.began());
        EXPECT_EQ(warehouses(m_connector), 1);

        StoreTransaction elsewhere(other);
        ASSERT_TRUE(elsewhere.isOpen()) << other.serviceFailure().toStdString();
        ASSERT_TRUE(store(other));
        EXPECT_FALSE(elsewhere.commit()); // it would wait for the snapshot's end
        EXPECT_EQ(warehouses(m_connector), 1);
        EXPECT_TRUE(snapshot.stayedWhole());
    }
    EXPECT_FALSE(inTransaction());
    EXPECT_TRUE(storeCommitted(other));
    EXPECT_EQ(warehouses(m_connector), 2);
}

// Inside a writer's transaction, or inside another snapshot, a guard begins and ends nothing:
// the writer's rows stay the writer's to commit or roll back.
TEST_F(ReadSnapshotTest, InsideATransactionItDoesNothing)
{
    {
        StoreTransaction writer(m_connector);
        ASSERT_TRUE(store(m_connector));
        {
            const ReadSnapshot snapshot(m_connector);
            EXPECT_FALSE(snapshot.began());
            EXPECT_EQ(warehouses(m_connector), 1);
        }
        EXPECT_EQ(m_connector.transactionDepth(), 1);
        EXPECT_EQ(warehouses(other), 0);
        EXPECT_TRUE(writer.rollback());
    }
    EXPECT_EQ(warehouses(m_connector), 0);

    const ReadSnapshot outer(m_connector);
    EXPECT_EQ(warehouses(m_connector), 0);
    {
        const ReadSnapshot inner(m_connector);
        EXPECT_FALSE(inner.began());
    }
    EXPECT_TRUE(inTransaction());
    EXPECT_FALSE(storeCommitted(other));
}

// A write of the reading connection ends the snapshot before it begins and is stored whole;
// the guard's end neither rolls it back nor fails.
TEST_F(ReadSnapshotTest, AWriteInsideEndsTheSnapshotAndIsStored)
{
    struct Case
    {
        const char *name;
        std::function<bool(Connector &)> write;
        qint64 stored;
    };
    const Case cases[] = {
        {"in a transaction", storeCommitted, 1},
        {"on its own", store, 2},
        {"a statement of the caller's",
         [](Connector &connector) {
             return connector.execService(QStringLiteral("INSERT INTO warehouse (name) VALUES ('Side')"));
         },
         3},
        {"while a read steps",
         [](Connector &connector) {
             bool wrote = false;
             const bool read =
                 connector.selectRows(QStringLiteral("SELECT id FROM warehouse"), {}, [&](const SqlRow &) {
                     if (!wrote)
                         wrote = storeCommitted(connector);
                 });
             return read && wrote;
         },
         4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        {
            const ReadSnapshot snapshot(m_connector);
            warehouses(m_connector);
            EXPECT_TRUE(c.write(m_connector));
            EXPECT_FALSE(snapshot.stayedWhole());
            EXPECT_EQ(warehouses(other), c.stored);
        }
        EXPECT_FALSE(inTransaction());
        EXPECT_EQ(warehouses(other), c.stored);
    }
}

// However the guarded reads end, no transaction or lock is left behind.
TEST_F(ReadSnapshotTest, EndsCleanlyOnEveryPath)
{
    struct Case
    {
        const char *name;
        std::function<void(Connector &)> inside;
        bool whole;
    };
    const Case cases[] = {
        {"a read that fails",
         [](Connector &connector) {
             EXPECT_FALSE(connector.selectRows(QStringLiteral("SELECT x FROM nowhere"), {}, {}));
         },
         true},
        {"ended behind its back",
         [](Connector &connector) {
             EXPECT_EQ(sqlite3_exec(connector.getDB(), "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
         },
         true},
        {"the file closed", [](Connector &connector) { connector.close(); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (!m_connector.getDB()) {
            ASSERT_TRUE(m_connector.checkDB(path(QStringLiteral("project.pdb"))));
        }
        {
            const ReadSnapshot snapshot(m_connector);
            EXPECT_TRUE(snapshot.began());
            warehouses(m_connector);
            c.inside(m_connector);
            EXPECT_EQ(snapshot.stayedWhole(), c.whole);
        }
        EXPECT_TRUE(storeCommitted(other));
        if (m_connector.getDB()) {
            EXPECT_FALSE(inTransaction());
        }
    }

    Connector closed;
    const ReadSnapshot nothingOpen(closed);
    EXPECT_FALSE(nothingOpen.began());
    EXPECT_TRUE(nothingOpen.stayedWhole());
}

// A read that failed inside the snapshot is told to the guard even when the reads after it give
// rows again (the connector answers only for its last read), and to an inner guard too; a
// snapshot whose reads all gave what was asked tells none.
TEST_F(ReadSnapshotTest, TellsAFailedReadThatLaterReadsHide)
{
    ASSERT_TRUE(store(m_connector));
    m_connector.setBusyTimeout(0);
    {
        const ReadSnapshot snapshot(m_connector);
        EXPECT_EQ(warehouses(m_connector), 1);
        EXPECT_FALSE(snapshot.readFailed());
    }
    const ReadSnapshot snapshot(m_connector);
    const ReadSnapshot inner(m_connector);
    ASSERT_EQ(sqlite3_exec(other.getDB(), "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(warehouses(m_connector), -1);
    EXPECT_EQ(m_connector.readFailureText(), QStringLiteral("The project file is busy"));
    ASSERT_EQ(sqlite3_exec(other.getDB(), "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(warehouses(m_connector), 1);
    EXPECT_FALSE(m_connector.readFailed());
    EXPECT_TRUE(snapshot.readFailed());
    EXPECT_TRUE(inner.readFailed());
}
