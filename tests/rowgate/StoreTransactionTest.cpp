#include "StoreTransaction.h"
#include "ConnectorFixture.h"
#include "TestRecords.h"

using namespace rowgatetest;

namespace {

class StoreTransactionTest : public ConnectorFixture
{
protected:
    void SetUp() override
    {
        ConnectorFixture::SetUp();
        openProject();
    }

    qint64 count() { return scalar(QStringLiteral("SELECT COUNT(*) FROM warehouse")).toLongLong(); }

    bool store(const QString &name)
    {
        Warehouse warehouse;
        warehouse.m_name = name;
        return m_connector.insert(warehouse) == 1;
    }

    // A row that breaks a deferred foreign key: the outermost COMMIT is refused.
    void breakCommit() { exec(QStringLiteral("INSERT INTO child (owner_id) VALUES (42)")); }

    void prepareDeferredKey()
    {
        exec(QStringLiteral("PRAGMA foreign_keys=ON;"
                            "CREATE TABLE owner (id INTEGER PRIMARY KEY);"
                            "CREATE TABLE child (id INTEGER PRIMARY KEY, owner_id INTEGER "
                            "REFERENCES owner(id) DEFERRABLE INITIALLY DEFERRED)"));
    }

    int reloads = 0;
    StoreTransaction::Reload countReload()
    {
        return [this] { ++reloads; };
    }
};

} // namespace

TEST_F(StoreTransactionTest, CommitStoresAndSkipsTheReload)
{
    {
        StoreTransaction transaction(m_connector, countReload());
        ASSERT_TRUE(transaction.isOpen());
        ASSERT_TRUE(store(QStringLiteral("kept")));
        EXPECT_TRUE(transaction.commit());
        EXPECT_FALSE(transaction.isOpen());
        EXPECT_FALSE(transaction.commit()); // a level commits once
        EXPECT_FALSE(transaction.rollback());
    }
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(reloads, 0);
    EXPECT_EQ(m_connector.transactionDepth(), 0);
}

TEST_F(StoreTransactionTest, LeavingTheScopeRollsBackAndReloadsOnce)
{
    Warehouse warehouse;
    warehouse.m_name = QStringLiteral("lost");
    {
        StoreTransaction transaction(m_connector, countReload());
        ASSERT_EQ(m_connector.insert(warehouse), 1);
        EXPECT_NE(warehouse.id(), 0);
        EXPECT_EQ(reloads, 0);
    }
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(warehouse.id(), 0); // a retried save inserts again
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(m_connector.transactionDepth(), 0);
}

TEST_F(StoreTransactionTest, ExplicitRollbackReloadsOnceAndTheScopeEndsQuietly)
{
    {
        StoreTransaction transaction(m_connector, countReload());
        ASSERT_TRUE(store(QStringLiteral("lost")));
        EXPECT_TRUE(transaction.rollback());
        EXPECT_EQ(reloads, 1);
        EXPECT_EQ(count(), 0);
        EXPECT_FALSE(transaction.commit());
    }
    EXPECT_EQ(reloads, 1);
}

TEST_F(StoreTransactionTest, FailedCommitReportsFailureRollsBackAndReloads)
{
    prepareDeferredKey();
    Warehouse warehouse;
    warehouse.m_name = QStringLiteral("lost");
    {
        StoreTransaction transaction(m_connector, countReload());
        ASSERT_EQ(m_connector.insert(warehouse), 1);
        breakCommit();
        EXPECT_FALSE(transaction.commit());
        EXPECT_EQ(reloads, 1);
    }
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(warehouse.id(), 0);
    EXPECT_EQ(m_connector.transactionDepth(), 0);
    StoreTransaction next(m_connector);
    EXPECT_TRUE(next.isOpen());
    EXPECT_TRUE(next.commit());
}

TEST_F(StoreTransactionTest, NeverBegunOnAClosedProjectReloadsAndCommitsNothing)
{
    m_connector.close();
    {
        StoreTransaction transaction(m_connector, countReload());
        EXPECT_FALSE(transaction.isOpen());
        EXPECT_FALSE(transaction.commit());
        EXPECT_EQ(reloads, 1);
    }
    EXPECT_EQ(reloads, 1);
}

TEST_F(StoreTransactionTest, InnerLevelRolledBackKeepsTheOuterOne)
{
    int innerReloads = 0;
    {
        StoreTransaction outer(m_connector, countReload());
        ASSERT_TRUE(store(QStringLiteral("outer")));
        {
            StoreTransaction inner(m_connector, [&innerReloads] { ++innerReloads; });
            ASSERT_TRUE(inner.isOpen());
            EXPECT_EQ(m_connector.transactionDepth(), 2);
            ASSERT_TRUE(store(QStringLiteral("inner")));
        }
        EXPECT_EQ(innerReloads, 1);
        EXPECT_EQ(m_connector.transactionDepth(), 1);
        EXPECT_TRUE(outer.commit());
    }
    EXPECT_EQ(reloads, 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT group_concat(name) FROM warehouse")).toString(),
              QStringLiteral("outer"));
}

TEST_F(StoreTransactionTest, InnerCommitIsUndoneWithItsOuterLevel)
{
    int innerReloads = 0;
    {
        StoreTransaction outer(m_connector, countReload());
        {
            StoreTransaction inner(m_connector, [&innerReloads] { ++innerReloads; });
            ASSERT_TRUE(store(QStringLiteral("inner")));
            EXPECT_TRUE(inner.commit()); // released into the outer level only
        }
        EXPECT_EQ(count(), 1);
    }
    // The outer guard's hook answers for the whole write.
    EXPECT_EQ(innerReloads, 0);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(count(), 0);
}

TEST_F(StoreTransactionTest, OuterFailedCommitUndoesAReleasedInnerLevel)
{
    prepareDeferredKey();
    StoreTransaction outer(m_connector, countReload());
    {
        StoreTransaction inner(m_connector);
        ASSERT_TRUE(store(QStringLiteral("inner")));
        breakCommit();
        EXPECT_TRUE(inner.commit()); // a savepoint release does not check deferred keys
    }
    EXPECT_FALSE(outer.commit());
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(count(), 0);
}

TEST_F(StoreTransactionTest, HookSetLaterAndTheConnectorsOwnRollbackCounts)
{
    StoreTransaction transaction(m_connector);
    int reloadsSeen = 0;
    transaction.setReloadAfterRollback([&reloadsSeen] { ++reloadsSeen; });
    ASSERT_TRUE(store(QStringLiteral("lost")));
    // A closed connection ends the transaction under the guard: nothing is left to roll back.
    m_connector.close();
    EXPECT_EQ(m_connector.transactionDepth(), 0);
    EXPECT_TRUE(transaction.rollback());
    EXPECT_EQ(reloadsSeen, 1);
}
