#include "ProjectFixture.h"

#include "KeptProductCost.h"
#include "Product.h"

#include <Connector.h>
#include <ReadSnapshot.h>

#include <sqlite3.h>

namespace {

class KeptProductCostTest : public ProjectFixture
{
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        createTables({&Product::staticMetaObject});
    }

    // Runs statements as another program on the same file, on a connection of its own.
    void elsewhere(const QString &sql)
    {
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(m_path.toUtf8().constData(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    // The kept costs of the products 1 to 3, read in one snapshot; "failed" when a read failed.
    QString kept()
    {
        const ReadSnapshot snapshot(m_connector);
        const QHash<qint64, double> costs = KeptProductCost::of(m_connector, {1, 2, 3});
        if (snapshot.readFailed())
            return QStringLiteral("failed");
        QStringList shown;
        for (qint64 id = 1; id <= 3; ++id) {
            if (costs.contains(id))
                shown.append(QStringLiteral("%1=%2").arg(id).arg(costs.value(id)));
        }
        return shown.join(' ');
    }
};

} // namespace

// Whoever deletes a product, the file keeps the cost its record held, by its number: a product
// stored again under that number and deleted again leaves its own cost. A file that never made the
// table reads nothing and fails no read.
TEST_F(KeptProductCostTest, TheFileKeepsTheCostADeletedRecordHeld)
{
    elsewhere("INSERT INTO product (id, name, base_cost) VALUES (1, 'Gears', 2.675), (2, 'Bolts', 7)");
    EXPECT_EQ(kept(), "");
    ASSERT_TRUE(m_connector.execService(KeptProductCost::statement()));
    elsewhere("DELETE FROM product WHERE id=1");
    EXPECT_EQ(kept(), "1=2.675");
    elsewhere("INSERT INTO product (id, name, base_cost) VALUES (1, 'Gears again', 3); "
              "DELETE FROM product WHERE id IN (1, 2)");
    EXPECT_EQ(kept(), "1=3 2=7");
    // Made again on the next opening: nothing changes.
    ASSERT_TRUE(m_connector.execService(KeptProductCost::statement()));
    EXPECT_EQ(kept(), "1=3 2=7");
}

// A product table another program left without its base cost gets no trigger, which would refuse
// every deletion there: products are still deleted, and nothing is kept or fails to be read.
TEST_F(KeptProductCostTest, AProductTableWithoutABaseCostGetsNothing)
{
    elsewhere(
        "ALTER TABLE product DROP COLUMN base_cost; INSERT INTO product (id, name) VALUES (1, 'Gears')");
    EXPECT_FALSE(m_connector.execService(KeptProductCost::statement()));
    EXPECT_FALSE(
        scalar("SELECT COUNT(*) FROM sqlite_master WHERE type<>'table' OR name<>'product'").toBool());
    elsewhere("DELETE FROM product WHERE id=1");
    EXPECT_FALSE(scalar("SELECT COUNT(*) FROM product").toBool());
    EXPECT_EQ(kept(), "");
}
