#include "ProjectFixture.h"

#include "Currency.h"
#include "DeleteBasis.h"
#include "DocType.h"
#include "DocumentNumber.h"
#include "Menu.h"
#include "Params.h"
#include "ProjectSeed.h"

// One seeded file for the suite: the tests only read it, and seeding (a hundred writes without
// a transaction) is slow on some disks.
class ProjectSeedOnFreshFile : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_project = new SeededProject;
        s_project->SetUp();
        s_seeded = ProjectSeed::seedNewProject(s_project->connector(), {});
    }
    static void TearDownTestSuite()
    {
        s_project->TearDown();
        delete s_project;
    }
    void SetUp() override { ASSERT_TRUE(s_seeded); }

    struct SeededProject : ProjectFixture
    {
        void SetUp() override { ProjectFixture::SetUp(); }
        void TearDown() override { ProjectFixture::TearDown(); }
        void TestBody() override {}
        Connector &connector() { return m_connector; }
        using ProjectFixture::scalar;
    };

    static QVariant scalar(const QString &sql) { return s_project->scalar(sql); }

    static inline SeededProject *s_project = nullptr;
    static inline bool s_seeded = false;
    Connector &m_connector = s_project->connector();
};

TEST(ProjectSeed, TableClassesFollowTheCreationOrder)
{
    const QMetaObject a = QObject::staticMetaObject; // stand-ins for the document classes
    const QMetaObject b = TableModel::staticMetaObject;
    const QMetaObject c = Params::staticMetaObject;
    const QMetaObject d = Menu::staticMetaObject;
    const QList<const QMetaObject *> all = ProjectSeed::tableClasses({&a, &b, &c, &d});
    ASSERT_EQ(all.size(), 24);
    EXPECT_EQ(all[0], &Params::staticMetaObject);
    EXPECT_EQ(all[1], &Currency::staticMetaObject);
    EXPECT_EQ(all[2], &Menu::staticMetaObject);
    EXPECT_EQ(all[15], &a);
    EXPECT_EQ(all[16], &b);
    EXPECT_EQ(all[17], &c);
    EXPECT_EQ(all[18], &DocumentNumber::staticMetaObject);
    EXPECT_EQ(all[20], &DeleteBasis::staticMetaObject);
    EXPECT_EQ(all[21], &d);
    EXPECT_STREQ(all[23]->className(), "StockHistory");
    EXPECT_EQ(ProjectSeed::tableClasses({}).size(), 20);
}

TEST_F(ProjectSeedOnFreshFile, ParametersRowIsRowOneWithTheApplicationVersion)
{
    EXPECT_EQ(scalar("SELECT count(*) FROM params").toLongLong(), 1);
    const auto params = m_connector.get<Params>(1);
    ASSERT_TRUE(params);
    EXPECT_EQ(params->version(), QStringLiteral("1.2"));
    EXPECT_EQ(params->defaultCurrency(), 0);
    EXPECT_EQ(params->reportPeriod(), 1);
    EXPECT_EQ(params->maxDeferment(), 30);
    EXPECT_TRUE(params->printCompanyLogo());
}

TEST_F(ProjectSeedOnFreshFile, CurrencyRowIdsEqualTheirCodes)
{
    const auto currencies = m_connector.freeSQL<Currency>();
    ASSERT_EQ(currencies.size(), 13u);
    for (const auto &currency : currencies) {
        EXPECT_EQ(currency->id(), currency->code());
        EXPECT_EQ(currency->rate(), 1.0);
    }
    EXPECT_EQ(m_connector.get<Currency>(2)->code(), 2);
    EXPECT_EQ(m_connector.freeSQL<Currency>(QStringLiteral("WHERE id!=?"), {2}).size(), 12u);
}

TEST_F(ProjectSeedOnFreshFile, OutlineRowKIsKindKUnderItsHead)
{
    const auto rows = m_connector.freeSQL<Menu>();
    ASSERT_EQ(rows.size(), 49u);
    const qint64 heads[] = {1, 10, 19, 25, 37, 44};
    for (const auto &row : rows) {
        const DocType kind = DocType::typeFromInt(row->id());
        EXPECT_EQ(row->name(), kind.name()) << row->id();
        qint64 head = 0;
        for (qint64 h : heads) {
            if (h < row->id())
                head = h;
        }
        const qint64 expectedParent = kind.isSectionHead() ? 0 : head;
        EXPECT_EQ(row->parentID(), expectedParent) << row->id();
        EXPECT_FALSE(row->isHidden());
    }
    const auto sectionHeads = m_connector.freeSQL<Menu>(QStringLiteral("WHERE parent_id=?"), {0});
    EXPECT_EQ(sectionHeads.size(), 6u);
    EXPECT_EQ(m_connector.freeSQL<Menu>(QStringLiteral("WHERE parent_id=?"), {44}).size(), 5u);
}

TEST_F(ProjectSeedOnFreshFile, OneCounterPerKindAndTheSellingBasis)
{
    EXPECT_EQ(scalar("SELECT count(*) FROM document_number").toLongLong(), 49);
    for (qint64 kind : {1, 12, 49}) {
        const auto counters =
            m_connector.freeSQL<DocumentNumber>(QStringLiteral("WHERE doc_type_id=?"), {kind});
        ASSERT_EQ(counters.size(), 1u) << kind;
        EXPECT_EQ(counters[0]->docNumber(), 0);
    }
    const auto basis = m_connector.get<DeleteBasis>(1);
    ASSERT_TRUE(basis);
    EXPECT_EQ(basis->name(), QStringLiteral("Selling"));
    EXPECT_EQ(scalar("SELECT count(*) FROM delete_basis").toLongLong(), 1);
}

TEST_F(ProjectSeedOnFreshFile, OtherTablesAreEmpty)
{
    for (const char *table : {"measurement", "job_position", "account_type", "expend_type", "expend",
                              "manager", "stock", "account", "product", "product_group", "contragent",
                              "contragent_group", "stock_row", "property", "stock_history"})
        EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table))).toLongLong(), 0)
            << table;
}

class ProjectSeedRefused : public ProjectFixture
{
};

// A seed that fails at its last row leaves the file as it found it: no table, no row.
TEST_F(ProjectSeedRefused, FailedSeedStoresNothing)
{
    scalar(QStringLiteral("CREATE TABLE delete_basis (id INTEGER PRIMARY KEY, name TEXT)"));
    scalar(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE INSERT ON delete_basis BEGIN SELECT RAISE(ABORT, 'no'); END"));
    EXPECT_FALSE(ProjectSeed::seedNewProject(m_connector, {}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type='table'")).toLongLong(),
              1);
    EXPECT_TRUE(m_connector.execService(QStringLiteral("BEGIN"))) << "no transaction was left open";
    m_connector.execService(QStringLiteral("ROLLBACK"));
}

TEST(ProjectSeed, TableNamesAreTheMappedTables)
{
    Connector connector;
    const QStringList names = ProjectSeed::tableNames(connector, {});
    EXPECT_EQ(names.size(), 20);
    EXPECT_EQ(names.first(), QStringLiteral("params"));
    EXPECT_TRUE(names.contains(QStringLiteral("delete_basis")));
    EXPECT_EQ(names.last(), QStringLiteral("stock_history"));
}
