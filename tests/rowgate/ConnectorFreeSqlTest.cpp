#include "ConnectorFixture.h"
#include "TestRecords.h"

using namespace rowgatetest;

namespace {

// Statements of free SQL: read into records (`freeSQL`) or handed row by row (`selectRows`).
class ConnectorFreeSqlTest : public ConnectorFixture
{
protected:
    void SetUp() override
    {
        ConnectorFixture::SetUp();
        openProject();
        exec(QStringLiteral("INSERT INTO item (id, name, price, date, is_hidden) VALUES "
                            "(1, 'Nail', 0.5, 100, 0), (2, 'Hammer', 12, 200, 1), (3, 'It`s', 3, 300, 0);"
                            "INSERT INTO item_row (item_id, amount) VALUES (1, 5), (1, 6), (3, 7)"));
    }

    static QStringList names(const std::vector<std::unique_ptr<Item>> &items)
    {
        QStringList result;
        for (const std::unique_ptr<Item> &item : items)
            result.append(item->m_name);
        return result;
    }

    // Each row as "id|name|sum|null?" for the join below.
    QStringList joined(const QVariantList &params, bool *ok = nullptr)
    {
        QStringList rows;
        const bool done = m_connector.selectRows(
            QStringLiteral("SELECT i.id, i.name, SUM(r.amount), i.price FROM item i LEFT JOIN item_row r "
                           "ON r.item_id=i.id WHERE i.is_hidden=? AND i.date>=? GROUP BY i.id ORDER BY i.id"),
            params, [&rows](const SqlRow &row) {
                rows.append(QStringLiteral("%1|%2|%3|%4|%5")
                                .arg(row.integer(0))
                                .arg(row.text(1))
                                .arg(row.real(2))
                                .arg(row.isNull(2) ? "null" : "set")
                                .arg(row.real(3)));
            });
        if (ok)
            *ok = done;
        return rows;
    }
};

} // namespace

TEST_F(ConnectorFreeSqlTest, AllRowsWhenNoStatementIsGiven)
{
    EXPECT_EQ(names(m_connector.freeSQL<Item>()), (QStringList{"Nail", "Hammer", "It`s"}));
    EXPECT_EQ(names(m_connector.freeSQL<Item>(std::nullopt, {}, true)),
              (QStringList{"Nail", "Hammer", "It`s"}));
}

TEST_F(ConnectorFreeSqlTest, TailWithBoundParameters)
{
    const QVariantList noParams;
    const struct
    {
        QString sql;
        QVariantList params;
        QStringList expected;
    } cases[] = {
        {QStringLiteral("WHERE is_hidden=?"), {0}, {"Nail", "It`s"}},
        {QStringLiteral("WHERE is_hidden=?"), {false}, {"Nail", "It`s"}},
        {QStringLiteral("WHERE date>? AND is_hidden=0 ORDER BY date ASC LIMIT 1"), {qint64(100)}, {"It`s"}},
        {QStringLiteral("WHERE name=?"), {QStringLiteral("It's")}, {}}, // an older file's accent stays
        {QStringLiteral("WHERE name=?"), {QStringLiteral("It`s")}, {"It`s"}},
        {QStringLiteral("WHERE name=?"), {QStringLiteral("x' OR '1'='1")}, {}},
        {QStringLiteral("WHERE price>? AND date<?"), {1.0}, {}},            // a missing value stays NULL
        {QStringLiteral("WHERE price>?"), {1.0, 2, 3}, {"Hammer", "It`s"}}, // extra values are ignored
        {QStringLiteral(" ORDER BY date DESC"), noParams, {"It`s", "Hammer", "Nail"}},
        {QStringLiteral("WHERE no_such_column=1"), noParams, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(names(m_connector.freeSQL<Item>(c.sql, c.params)), c.expected) << c.sql.toStdString();
}

TEST_F(ConnectorFreeSqlTest, WideIntegerParametersKeepEveryDigit)
{
    const qint64 wide = (qint64(1) << 53) + 1; // not exact as a double
    exec(QStringLiteral("INSERT INTO item (id, name) VALUES (%1, 'Wide')").arg(wide));
    EXPECT_EQ(names(m_connector.freeSQL<Item>(QStringLiteral("WHERE id=?"), {wide})), QStringList{"Wide"});
}

TEST_F(ConnectorFreeSqlTest, WholeStatementFillsByPosition)
{
    const auto rows = m_connector.freeSQL<Item>(
        QStringLiteral("SELECT i.id, i.name, SUM(r.amount), MAX(r.item_id), NULL, NULL FROM item i "
                       "LEFT JOIN item_row r ON r.item_id = i.id GROUP BY i.id ORDER BY i.id"),
        {}, true);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_DOUBLE_EQ(rows.at(0)->m_price, 11.0);
    EXPECT_EQ(rows.at(0)->m_date, 1);
    EXPECT_EQ(rows.at(1)->m_price, 0.0); // a sum over no rows is NULL
    EXPECT_EQ(rows.at(1)->m_date, 0);
    EXPECT_FALSE(rows.at(1)->m_isHidden);
    EXPECT_TRUE(m_connector.freeSQL<Item>(QString(""), {}, true).empty());
}

TEST_F(ConnectorFreeSqlTest, OnlyTheFirstStatementRuns)
{
    EXPECT_EQ(
        m_connector.freeSQL<Item>(QStringLiteral("SELECT * FROM item; DELETE FROM item"), {}, true).size(),
        3u);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM item")).toLongLong(), 3);
}

TEST_F(ConnectorFreeSqlTest, ListRelationsAreLoadedForEveryRow)
{
    recordStatements();
    const auto items = m_connector.freeSQL<Item>(QStringLiteral("WHERE id=?"), {1});
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items.at(0)->rows().size(), 2);
    EXPECT_TRUE(m_statements.contains(QStringLiteral("SELECT * FROM item_row WHERE item_id=?")));
    EXPECT_TRUE(m_connector.freeSQL<Item>(QStringLiteral("WHERE id=?"), {2}).at(0)->rows().isEmpty());
}

TEST_F(ConnectorFreeSqlTest, NoListMeansNoStatement)
{
    recordStatements();
    EXPECT_TRUE(m_connector.freeSQL<Unmapped>().empty());
    EXPECT_TRUE(m_connector.freeSQLWithName(Item::staticMetaObject, QStringLiteral("Nothing")).empty());
    EXPECT_TRUE(m_statements.isEmpty());
    Connector closed;
    EXPECT_TRUE(closed.freeSQLWithName(Item::staticMetaObject, QStringLiteral("Item")).empty());
}

TEST_F(ConnectorFreeSqlTest, RelationsThatCannotLoadKeepWhatTheRecordWasMadeWith)
{
    exec(QStringLiteral("INSERT INTO warehouse (id, name) VALUES (5, 'Main');"
                        "UPDATE item SET warehouse_id=5 WHERE id=1"));
    const QVariantMap item = *m_connector.getMapping(QStringLiteral("Item"));
    QVariantList relations = item.value(QStringLiteral("collectingObjects")).toList();
    QVariantMap rows = relations.at(1).toMap();
    rows.insert(QStringLiteral("name"), QStringLiteral("NoSuchList"));
    relations.replace(1, rows);
    QVariantMap unknownRows = item;
    unknownRows.insert(QStringLiteral("collectingObjects"), relations);
    QVariantMap notCollecting = item;
    notCollecting.insert(QStringLiteral("collecting"), false);

    // A list relation without a list is skipped; the single relation beside it still loads.
    m_connector.setMappingDictionaries({{QStringLiteral("Item"), unknownRows}});
    auto read = m_connector.freeSQL<Item>(QStringLiteral("WHERE id=?"), {1});
    ASSERT_EQ(read.size(), 1u);
    EXPECT_TRUE(read.at(0)->rows().isEmpty());
    EXPECT_EQ(read.at(0)->warehouse()->m_name, QStringLiteral("Main"));

    // Without "collecting" nothing related is read; a related id of 0 keeps the placeholder.
    m_connector.setMappingDictionaries({{QStringLiteral("Item"), notCollecting}});
    EXPECT_TRUE(m_connector.get<Item>(1)->warehouse()->m_name.isEmpty());
    EXPECT_TRUE(m_connector.get<Item>(1)->rows().isEmpty());
    m_connector.setMappingDictionaries({{QStringLiteral("Item"), item}});
    const std::unique_ptr<Item> unrelated = m_connector.get<Item>(3);
    ASSERT_NE(unrelated, nullptr);
    ASSERT_NE(unrelated->warehouse(), nullptr);
    EXPECT_EQ(unrelated->warehouse()->id(), 0);
    EXPECT_EQ(unrelated->rows().size(), 1);
}

TEST_F(ConnectorFreeSqlTest, SelectRowsOfAJoinWithBoundParameters)
{
    bool ok = false;
    EXPECT_EQ(joined({0, 0}, &ok), (QStringList{"1|Nail|11|set|0.5", "3|It`s|7|set|3"}));
    EXPECT_TRUE(ok);
    EXPECT_EQ(joined({1, 0}), QStringList{"2|Hammer|0|null|12"}); // a sum over no rows is NULL
    EXPECT_EQ(joined({0, qint64(200)}, &ok), QStringList{"3|It`s|7|set|3"});
    EXPECT_TRUE(ok);
    EXPECT_TRUE(joined({1, qint64(1000)}, &ok).isEmpty());
    EXPECT_TRUE(ok); // no row is no failure
}

TEST_F(ConnectorFreeSqlTest, SelectRowsFailuresAreResults)
{
    int rows = 0;
    const auto count = [&rows](const SqlRow &) { ++rows; };
    EXPECT_FALSE(m_connector.selectRows(QStringLiteral("SELECT no_such FROM item"), {}, count));
    EXPECT_FALSE(m_connector.selectRows(QStringLiteral("SELECT id FROM item WHERE id=?"), {1, 2}, count));
    Connector closed;
    EXPECT_FALSE(closed.selectRows(QStringLiteral("SELECT 1"), {}, count));
    EXPECT_EQ(rows, 0);
    // A statement that stops with an error keeps the rows handed before it.
    EXPECT_FALSE(m_connector.selectRows(
        QStringLiteral("SELECT CASE WHEN id<3 THEN id ELSE json('{') END FROM item ORDER BY id"), {}, count));
    EXPECT_EQ(rows, 2);
}
