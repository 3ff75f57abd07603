#include "ConnectorFixture.h"
#include "StoreTransaction.h"
#include "TestFiles.h"
#include "TestRecords.h"

#include <QFile>
#include <QRandomGenerator>

#include <sqlite3.h>

#include <functional>

using namespace rowgatetest;

namespace {

// A second connection to the project holding a lock ("BEGIN IMMEDIATE": writers wait;
// "BEGIN EXCLUSIVE": readers wait too) until it goes.
struct OtherConnection
{
    sqlite3 *db = nullptr;
    OtherConnection(const QString &path, const char *begin)
    {
        sqlite3_open(path.toUtf8().constData(), &db);
        EXPECT_EQ(sqlite3_exec(db, begin, nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~OtherConnection() { sqlite3_close_v2(db); }
};

class ConnectorFailureTest : public ConnectorFixture
{
protected:
    void SetUp() override
    {
        ConnectorFixture::SetUp();
        openProject();
        m_connector.setBusyTimeout(100);
        m_connector.setFailureReporter([this](const QString &text) { reports.append(text); });
    }

    QString project() const { return path(QStringLiteral("project.pdb")); }

    void addWarehouses(int count)
    {
        StoreTransaction transaction(m_connector);
        for (int i = 0; i < count; ++i) {
            Warehouse warehouse;
            warehouse.m_name =
                QStringLiteral("Warehouse number %1 with a name long enough to fill pages").arg(i);
            ASSERT_EQ(m_connector.insert(warehouse), 1);
        }
        ASSERT_TRUE(transaction.commit());
    }

    // Random bytes over one page in the middle of the closed project file.
    QByteArray damageMiddlePage()
    {
        m_connector.close();
        QFile file(project());
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        const qint64 pageSize = 4096;
        QByteArray noise(pageSize, '\0');
        QRandomGenerator random(28);
        for (char &byte : noise)
            byte = static_cast<char>(random.bounded(256));
        file.seek((file.size() / pageSize / 2) * pageSize);
        file.write(noise);
        file.seek(0);
        return file.readAll();
    }

    int insertWarehouse()
    {
        Warehouse warehouse;
        warehouse.m_name = QStringLiteral("late");
        return m_connector.insert(warehouse);
    }

    QStringList reports;
};

} // namespace

// A page of random bytes: the open check finds it, every read of the table is an error rather
// than the rows before the page, and nothing is written to the file.
TEST_F(ConnectorFailureTest, DamagedFileIsReportedReadAsAnErrorAndNeverWritten)
{
    addWarehouses(2000);
    const QByteArray damaged = damageMiddlePage();

    ASSERT_TRUE(m_connector.checkDB(project()));
    EXPECT_TRUE(m_connector.isDamaged());
    EXPECT_EQ(reports, QStringList{"The project file is damaged"});

    EXPECT_TRUE(m_connector.freeSQL<Warehouse>().empty());
    EXPECT_TRUE(m_connector.readFailed());
    EXPECT_EQ(m_connector.readFailureText(), "The project file is damaged");
    EXPECT_TRUE(m_connector.freeSQLRowsOnly<Warehouse>(QStringLiteral("WHERE id>?"), {0}).empty());
    EXPECT_TRUE(m_connector.readFailed());

    EXPECT_EQ(insertWarehouse(), 0);
    EXPECT_FALSE(m_connector.execService(QStringLiteral("BEGIN")));
    EXPECT_EQ(m_connector.writeFailureText(), "The project file is damaged");
    m_connector.close();
    QFile file(project());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), damaged);

    // A sound file read afterwards is read whole again.
    Connector::removeProjectFile(project());
    openProject();
    EXPECT_FALSE(m_connector.isDamaged());
    EXPECT_EQ(m_connector.freeSQL<Warehouse>().size(), 0u);
    EXPECT_FALSE(m_connector.readFailed());
    EXPECT_EQ(insertWarehouse(), 1);
}

// A deferred open check: nothing is said at opening; the first write (a plain insert or a
// BEGIN) or the caller's check finds the damage, says it once, and nothing is written.
TEST_F(ConnectorFailureTest, DeferredCheckRunsBeforeTheFirstWriteOrWhenAsked)
{
    addWarehouses(2000);
    const QByteArray damaged = damageMiddlePage();
    m_connector.setIntegrityCheckDeferred(true);
    const std::function<bool()> firsts[] = {
        [this] { return insertWarehouse() == 0; },
        [this] { return !m_connector.execService(QStringLiteral("BEGIN")); },
        [this] { return !m_connector.checkPendingIntegrity(); },
    };
    for (const auto &first : firsts) {
        reports.clear();
        ASSERT_TRUE(m_connector.checkDB(project()));
        EXPECT_FALSE(m_connector.isDamaged());
        EXPECT_TRUE(reports.isEmpty());
        EXPECT_TRUE(first());
        EXPECT_TRUE(m_connector.isDamaged());
        EXPECT_EQ(reports, QStringList{"The project file is damaged"});
        EXPECT_FALSE(m_connector.checkPendingIntegrity());
        EXPECT_EQ(insertWarehouse(), 0);
        EXPECT_EQ(reports.size(), 1);
        m_connector.close();
    }
    m_connector.setIntegrityCheckDeferred(false);
    EXPECT_EQ(TestFiles::read(project()), damaged);
}

// A read that gives up on a file another process holds is an error too, not an empty project.
TEST_F(ConnectorFailureTest, ReadThatGivesUpOnABusyFileIsAnError)
{
    addWarehouses(3);
    {
        OtherConnection other(project(), "BEGIN EXCLUSIVE");
        EXPECT_TRUE(m_connector.freeSQL<Warehouse>().empty());
        EXPECT_TRUE(m_connector.readFailed());
        EXPECT_EQ(m_connector.readFailureText(), "The project file is busy");
        EXPECT_EQ(m_connector.get<Params>(1), nullptr);
        EXPECT_TRUE(m_connector.readFailed());
        EXPECT_EQ(reports, (QStringList{"The project file is busy", "The project file is busy"}));
        EXPECT_FALSE(m_connector.isDamaged());
    }
    EXPECT_EQ(m_connector.freeSQL<Warehouse>().size(), 3u);
    EXPECT_FALSE(m_connector.readFailed());
    EXPECT_NE(m_connector.get<Params>(1), nullptr);
}

// Each write that cannot be stored is told by its cause, whether BEGIN or the write failed.
TEST_F(ConnectorFailureTest, WriteFailureTextNamesTheCause)
{
    struct Case
    {
        const char *name;
        std::function<void()> make;
        std::function<void()> undo;
        QString text;
    };
    std::unique_ptr<OtherConnection> other;
    const QString moved = project() + QStringLiteral(".moved");
    const Case cases[] = {
        {"read-only", [&] { exec("PRAGMA query_only=1"); }, [&] { exec("PRAGMA query_only=0"); },
         "The project file is read-only"},
        {"busy", [&] { other = std::make_unique<OtherConnection>(project(), "BEGIN IMMEDIATE"); },
         [&] { other.reset(); }, "The project file is busy"},
        {"moved", [&] { ASSERT_TRUE(QFile::rename(project(), moved)); },
         [&] {
             m_connector.close();
             ASSERT_TRUE(QFile::rename(moved, project()));
             ASSERT_TRUE(m_connector.checkDB(project()));
         },
         "The project file is no longer at " + project()},
        {"refused by a trigger",
         [&] {
             exec("CREATE TRIGGER refuse BEFORE INSERT ON warehouse BEGIN SELECT RAISE(ABORT, 'no more "
                  "warehouses'); END");
         },
         [&] { exec("DROP TRIGGER refuse"); }, "The project file cannot be written: no more warehouses"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        {
            StoreTransaction transaction(m_connector);
            EXPECT_FALSE(transaction.isOpen() && insertWarehouse() == 1 && transaction.commit());
        }
        EXPECT_EQ(m_connector.writeFailureText(), c.text);
        EXPECT_EQ(insertWarehouse(), 0);
        EXPECT_EQ(m_connector.writeFailureText(), c.text);
        c.undo();
        EXPECT_EQ(insertWarehouse(), 1);
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM warehouse").toLongLong(), 4);
    EXPECT_TRUE(reports.isEmpty());
}

// A report's own statement that gives up on a busy file says so, like a record read.
TEST_F(ConnectorFailureTest, RowReadThatGivesUpOnABusyFileIsReported)
{
    addWarehouses(3);
    const QString sql = QStringLiteral("SELECT id FROM warehouse WHERE id>?");
    int rows = 0;
    {
        OtherConnection other(project(), "BEGIN EXCLUSIVE");
        EXPECT_FALSE(m_connector.selectRows(sql, {0}, [&rows](const SqlRow &) { ++rows; }));
        EXPECT_TRUE(m_connector.readFailed());
        EXPECT_EQ(reports, QStringList{"The project file is busy"});
    }
    EXPECT_TRUE(m_connector.selectRows(sql, {0}, [&rows](const SqlRow &) { ++rows; }));
    EXPECT_FALSE(m_connector.readFailed());
    EXPECT_EQ(rows, 3);
}
