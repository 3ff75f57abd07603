#include "ConnectorFixture.h"
#include "TestRecords.h"
#include "UserDefaults.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

#include <thread>

namespace {

class ConnectorFileTest : public ConnectorFixture
{
protected:
    // An SQLite file made outside the connector with the given statements.
    QString makeDatabase(const QString &fileName, const char *sql)
    {
        const QString file = path(fileName);
        sqlite3 *raw = nullptr;
        sqlite3_open(file.toUtf8().constData(), &raw);
        const DatabaseHandle db(raw);
        sqlite3_exec(raw, sql, nullptr, nullptr, nullptr);
        return file;
    }
};

} // namespace

TEST(Connector, NewConnectorHasInitialState)
{
    Connector connector;
    EXPECT_EQ(connector.getError(), QStringLiteral("OK"));
    EXPECT_EQ(connector.version(), 0);
    EXPECT_EQ(connector.getDB(), nullptr);
    EXPECT_EQ(connector.errMsg(), nullptr);
    EXPECT_TRUE(connector.mappingDictionaries().isEmpty());
}

TEST(Connector, SharedInstanceIsOneForAllThreads)
{
    Connector *seen[2] = {nullptr, nullptr};
    std::thread first([&] { seen[0] = &Connector::sharedInstance(); });
    std::thread second([&] { seen[1] = &Connector::sharedInstance(); });
    first.join();
    second.join();
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seen[0], &Connector::sharedInstance());
}

TEST_F(ConnectorFileTest, CheckRefusesWhatIsNoProjectWithItsText)
{
    const QString missing = path(QStringLiteral("missing.pdb"));
    const QString text = path(QStringLiteral("text.pdb"));
    QFile textFile(text);
    ASSERT_TRUE(textFile.open(QIODevice::WriteOnly));
    textFile.write("just some text, long enough to be no database header at all.........\n");
    textFile.close();
    const QString empty = makeDatabase(QStringLiteral("empty.pdb"), "CREATE TABLE other (id INTEGER)");
    const QString noFirstRow =
        makeDatabase(QStringLiteral("norow.pdb"), "CREATE TABLE params (id INTEGER PRIMARY KEY, a TEXT);"
                                                  "INSERT INTO params VALUES (2, 'b')");
    const QString folder = path(QStringLiteral("folder.pdb"));
    ASSERT_TRUE(QDir().mkpath(folder));

    const struct
    {
        QString path;
        QString error;
    } cases[] = {
        {missing, QStringLiteral("DB doesn't exist")},
        {text, QStringLiteral("DB has incorrect format")},
        {empty, QStringLiteral("DB has incorrect format")},
        {noFirstRow, QStringLiteral("DB has incorrect format")},
        {folder, QStringLiteral("Can't open DB from path: ") + folder},
    };
    for (const auto &c : cases) {
        Connector connector;
        EXPECT_FALSE(connector.checkDB(c.path)) << c.path.toStdString();
        EXPECT_EQ(connector.getError(), c.error) << c.path.toStdString();
        EXPECT_EQ(connector.getDB(), nullptr);
    }
    EXPECT_FALSE(QFile::exists(missing));
}

TEST_F(ConnectorFileTest, CheckSaysAFileHeldByAnotherProgramIsBusy)
{
    const QString held =
        makeDatabase(QStringLiteral("held.pdb"), "CREATE TABLE params (id INTEGER PRIMARY KEY, a TEXT);"
                                                 "INSERT INTO params VALUES (1, 'b')");
    sqlite3 *other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(held).constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    Connector connector;
    connector.setBusyTimeout(50);
    EXPECT_FALSE(connector.checkDB(held));
    EXPECT_EQ(connector.getError(), QStringLiteral("DB is busy: another program is using the project file"));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

TEST_F(ConnectorFileTest, CheckRequiresTheProjectsOwnTables)
{
    const QString foreign =
        makeDatabase(QStringLiteral("foreign.pdb"), "CREATE TABLE params (id INTEGER PRIMARY KEY, a TEXT);"
                                                    "INSERT INTO params VALUES (1, 'b')");
    const QString project = makeDatabase(
        QStringLiteral("tables.pdb"), "CREATE TABLE params (id INTEGER PRIMARY KEY, a TEXT);"
                                      "INSERT INTO params VALUES (1, 'b');"
                                      "CREATE TABLE menu (id INTEGER); CREATE TABLE currency (id INTEGER)");
    Connector connector;
    connector.setRequiredTables(
        {QStringLiteral("params"), QStringLiteral("menu"), QStringLiteral("currency")});
    EXPECT_FALSE(connector.checkDB(foreign));
    EXPECT_EQ(connector.getError(), QStringLiteral("DB has incorrect format"));
    EXPECT_EQ(connector.getDB(), nullptr);
    EXPECT_TRUE(connector.checkDB(project)) << connector.getError().toStdString();
    connector.setRequiredTables({QStringLiteral("params"), QStringLiteral("o'clock")});
    EXPECT_FALSE(connector.checkDB(project));
}

TEST_F(ConnectorFileTest, ProbeNeverCreatesAFile)
{
    const QString missing = path(QStringLiteral("never.pdb"));
    EXPECT_FALSE(m_connector.dbFileHasCorrectFormat(missing));
    EXPECT_EQ(m_connector.getError(), QStringLiteral("Can't open DB from path: ") + missing);
    EXPECT_FALSE(QFile::exists(missing));
}

TEST_F(ConnectorFileTest, CheckOpensAProjectAndKeepsAnOlderErrorText)
{
    openProject();
    m_connector.close();
    EXPECT_FALSE(m_connector.checkDB(path(QStringLiteral("missing.pdb"))));
    EXPECT_TRUE(m_connector.checkDB(path(QStringLiteral("project.pdb"))));
    EXPECT_NE(m_connector.getDB(), nullptr);
    EXPECT_EQ(m_connector.version(), 1);
    EXPECT_EQ(m_connector.getError(), QStringLiteral("DB doesn't exist"));
}

TEST_F(ConnectorFileTest, ProjectLeftInTheMiddleOfAWriteOpensAsLastCommitted)
{
    openProject();
    m_connector.close();
    // A copy taken while a write is half on disk is what a crash leaves: the file and its journal.
    const QString project = path(QStringLiteral("project.pdb"));
    const QString crashed = path(QStringLiteral("crashed.pdb"));
    sqlite3 *raw = nullptr;
    ASSERT_EQ(sqlite3_open(project.toUtf8().constData(), &raw), SQLITE_OK);
    const DatabaseHandle writer(raw);
    ASSERT_EQ(sqlite3_exec(raw, "BEGIN; UPDATE params SET name='Half written'", nullptr, nullptr, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_db_cacheflush(raw), SQLITE_OK);
    ASSERT_TRUE(QFile::copy(project, crashed));
    ASSERT_TRUE(QFile::copy(project + QStringLiteral("-journal"), crashed + QStringLiteral("-journal")));
    sqlite3_exec(raw, "ROLLBACK", nullptr, nullptr, nullptr);

    ASSERT_TRUE(m_connector.checkDB(crashed)) << m_connector.getError().toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT name FROM params WHERE id=1")).toString(),
              QStringLiteral("Project"));
    EXPECT_FALSE(QFile::exists(crashed + QStringLiteral("-journal")));
}

TEST_F(ConnectorFileTest, FailedCheckKeepsTheOpenConnection)
{
    openProject();
    sqlite3 *open = m_connector.getDB();
    EXPECT_FALSE(m_connector.checkDB(path(QStringLiteral("missing.pdb"))));
    EXPECT_EQ(m_connector.getDB(), open);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM params")).toLongLong(), 1);
}

TEST_F(ConnectorFileTest, CreateFailsWhereNoFileCanBeMade)
{
    const QString impossible = path(QStringLiteral("no/such/folder/project.pdb"));
    EXPECT_FALSE(m_connector.createDBWithPath(impossible));
    EXPECT_EQ(m_connector.getError(), QStringLiteral("Can't create DB from path: ") + impossible);
    EXPECT_EQ(m_connector.getDB(), nullptr);
}

TEST_F(ConnectorFileTest, CreateOpensAnExistingProjectUnchanged)
{
    openProject();
    m_connector.close();
    ASSERT_TRUE(m_connector.createDBWithPath(path(QStringLiteral("project.pdb"))));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM params")).toLongLong(), 1);
    EXPECT_EQ(m_connector.getError(), QStringLiteral("OK"));
}

TEST_F(ConnectorFileTest, CloseTwiceIsHarmless)
{
    m_connector.close();
    openProject();
    m_connector.close();
    m_connector.close();
    EXPECT_EQ(m_connector.getDB(), nullptr);
}

TEST_F(ConnectorFileTest, CommitWithoutBeginChangesNothing)
{
    openProject();
    EXPECT_FALSE(m_connector.execService(QStringLiteral("COMMIT")));
    EXPECT_EQ(m_connector.errMsg(), nullptr);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM params")).toLongLong(), 1);
    Connector closed;
    EXPECT_FALSE(closed.execService(QStringLiteral("BEGIN")));
}

TEST_F(ConnectorFileTest, ReadsOpenTheDefaultProjectOnDemand)
{
    openProject();
    m_connector.close();
    Connector connector;
    connector.setMappingDictionaries({});
    EXPECT_EQ(connector.get<rowgatetest::Params>(1), nullptr);
    EXPECT_EQ(connector.getDB(), nullptr);

    UserDefaults &defaults = UserDefaults::standard();
    defaults.setValue(QStringLiteral("defaultBusiness"), QStringLiteral("Shop_One"));
    defaults.setValue(QStringLiteral("businesses"),
                      QVariantMap{{QStringLiteral("Shop_One"), path(QStringLiteral("project.pdb"))}});
    const std::unique_ptr<rowgatetest::Params> params = connector.get<rowgatetest::Params>(1);
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->m_name, QStringLiteral("Project"));
    EXPECT_NE(connector.getDB(), nullptr);
}

TEST_F(ConnectorFileTest, NoDefaultProjectMeansEveryOperationFailsAtOnce)
{
    rowgatetest::Item item;
    EXPECT_EQ(m_connector.insert(item), 0);
    EXPECT_EQ(m_connector.update(item), 0);
    item.setId(3);
    EXPECT_EQ(m_connector.deleteRecord(item), 0);
    EXPECT_TRUE(m_connector.freeSQL(rowgatetest::Item::staticMetaObject).empty());
    EXPECT_FALSE(m_connector.createTableForObject(rowgatetest::Item::staticMetaObject));
    EXPECT_EQ(m_connector.getDB(), nullptr);
}
