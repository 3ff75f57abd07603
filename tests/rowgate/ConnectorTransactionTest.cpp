#include "ConnectorFixture.h"
#include "TestRecords.h"

using namespace rowgatetest;

namespace {

class ConnectorTransactionTest : public ConnectorFixture
{
protected:
    void SetUp() override
    {
        ConnectorFixture::SetUp();
        openProject();
    }

    bool service(const char *text) { return m_connector.execService(QString::fromLatin1(text)); }

    qint64 count() { return scalar(QStringLiteral("SELECT COUNT(*) FROM warehouse")).toLongLong(); }

    static std::unique_ptr<Warehouse> named(const QString &name)
    {
        auto warehouse = std::make_unique<Warehouse>();
        warehouse->m_name = name;
        return warehouse;
    }
};

} // namespace

TEST_F(ConnectorTransactionTest, NestedRollbackKeepsTheOuterLevel)
{
    const auto outer = named(QStringLiteral("outer"));
    const auto inner = named(QStringLiteral("inner"));
    ASSERT_TRUE(service("BEGIN"));
    ASSERT_EQ(m_connector.insert(*outer), 1);
    ASSERT_TRUE(service("BEGIN"));
    ASSERT_EQ(m_connector.insert(*inner), 1);
    ASSERT_TRUE(service("ROLLBACK"));
    EXPECT_EQ(inner->id(), 0);
    EXPECT_NE(outer->id(), 0);
    ASSERT_TRUE(service("COMMIT"));
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT name FROM warehouse")).toString(), QStringLiteral("outer"));
}

TEST_F(ConnectorTransactionTest, RetriedSaveAfterRollbackInsertsAgain)
{
    const auto first = named(QStringLiteral("first"));
    ASSERT_TRUE(service("BEGIN"));
    ASSERT_EQ(m_connector.insert(*first), 1);
    ASSERT_TRUE(service("ROLLBACK"));
    ASSERT_EQ(first->id(), 0);

    const auto other = named(QStringLiteral("other")); // takes the row id the rollback freed
    ASSERT_EQ(m_connector.insert(*other), 1);
    ASSERT_EQ(first->id() == 0 ? m_connector.insert(*first) : m_connector.update(*first), 1);
    EXPECT_NE(first->id(), other->id());
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT name FROM warehouse WHERE id=%1").arg(other->id())).toString(),
              QStringLiteral("other"));
}

TEST_F(ConnectorTransactionTest, ReleasedLevelIsRolledBackWithItsParent)
{
    const auto inner = named(QStringLiteral("inner"));
    ASSERT_TRUE(service("BEGIN"));
    ASSERT_TRUE(service("BEGIN"));
    ASSERT_EQ(m_connector.insert(*inner), 1);
    ASSERT_TRUE(service("COMMIT")); // releases the inner level only
    ASSERT_TRUE(service("ROLLBACK"));
    EXPECT_EQ(inner->id(), 0);
    EXPECT_EQ(count(), 0);
}

TEST_F(ConnectorTransactionTest, DeleteRolledBackGivesTheIdBack)
{
    const auto warehouse = named(QStringLiteral("kept"));
    ASSERT_EQ(m_connector.insert(*warehouse), 1);
    const qint64 id = warehouse->id();
    ASSERT_TRUE(service("BEGIN"));
    ASSERT_EQ(m_connector.deleteRecord(*warehouse), 1);
    ASSERT_TRUE(service("ROLLBACK"));
    EXPECT_EQ(warehouse->id(), id);
    EXPECT_EQ(count(), 1);
}

TEST_F(ConnectorTransactionTest, FailedCommitRollsEverythingBack)
{
    exec(QStringLiteral("PRAGMA foreign_keys=ON;"
                        "CREATE TABLE owner (id INTEGER PRIMARY KEY);"
                        "CREATE TABLE child (id INTEGER PRIMARY KEY, owner_id INTEGER "
                        "REFERENCES owner(id) DEFERRABLE INITIALLY DEFERRED)"));
    const auto warehouse = named(QStringLiteral("lost"));
    ASSERT_TRUE(service("BEGIN"));
    ASSERT_EQ(m_connector.insert(*warehouse), 1);
    exec(QStringLiteral("INSERT INTO child (owner_id) VALUES (42)"));
    EXPECT_FALSE(service("COMMIT"));
    EXPECT_EQ(warehouse->id(), 0);
    EXPECT_EQ(count(), 0);
    EXPECT_TRUE(service("BEGIN")); // a fresh transaction can start
    EXPECT_TRUE(service("COMMIT"));
}

TEST_F(ConnectorTransactionTest, ClosingInsideATransactionGivesIdsBack)
{
    const auto warehouse = named(QStringLiteral("unsaved"));
    ASSERT_TRUE(service("BEGIN"));
    ASSERT_EQ(m_connector.insert(*warehouse), 1);
    m_connector.close();
    EXPECT_EQ(warehouse->id(), 0);
    ASSERT_TRUE(m_connector.checkDB(path(QStringLiteral("project.pdb"))));
    EXPECT_EQ(count(), 0);
}

TEST_F(ConnectorTransactionTest, OtherServiceStatementsRunAsTheyAre)
{
    EXPECT_TRUE(service("CREATE TABLE extra (id INTEGER)"));
    EXPECT_FALSE(service("NOT SQL AT ALL"));
    EXPECT_EQ(m_connector.errMsg(), nullptr);
    EXPECT_FALSE(service("ROLLBACK"));
}
