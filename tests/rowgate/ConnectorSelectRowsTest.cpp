#include "ConnectorFixture.h"

namespace {

class ConnectorSelectRowsTest : public ConnectorFixture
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

TEST_F(ConnectorSelectRowsTest, RowsOfAJoinWithBoundParameters)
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

TEST_F(ConnectorSelectRowsTest, FailuresAreResults)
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
