#include "ConnectorFixture.h"
#include "TestRecords.h"

#include <QSet>

#include <sqlite3.h>

using namespace rowgatetest;

namespace {

// Reads of many records load each relation for all of them at once; what they give must be
// what reading the same records one at a time gives.
class ConnectorRelationSetsTest : public ConnectorFixture
{
protected:
    void SetUp() override
    {
        ConnectorFixture::SetUp();
        openProject();
        // Items 1, 2 and 4 share warehouse 1, item 3 points at a missing warehouse, item 5 at
        // none; rows point at shared, missing and no warehouses; item 2 has no rows.
        exec(QStringLiteral(
            "INSERT INTO warehouse (id, name) VALUES (1, 'Main'), (2, 'Back');"
            "INSERT INTO item (id, name, warehouse_id) VALUES (1, 'Nail', 1), (2, 'Hammer', 1), "
            "(3, 'Saw', 99), (4, 'Drill', 1), (5, 'Tape', 0);"
            "INSERT INTO item_row (id, item_id, amount, warehouse_id) VALUES (10, 1, 5, 1), (11, 3, 6, 2), "
            "(12, 1, 7, 2), (13, 4, 8, 99), (14, 5, 9, 1), (15, 3, 1, 0)"));
    }

    // The record and everything it owns as text; checks that related records belong to it.
    static QString describe(const Item &item)
    {
        QString text = QStringLiteral("%1 %2 [%3]")
                           .arg(item.id())
                           .arg(item.m_name, warehouseText(item, *item.warehouse()));
        for (QObject *object : item.rows()) {
            const auto *row = qobject_cast<const ItemRow *>(object);
            text +=
                QStringLiteral(" (%1 %2 %3 [%4])")
                    .arg(row->id())
                    .arg(row->m_amount)
                    .arg(row->parent() == &item ? "owned" : "stray", warehouseText(*row, *row->warehouse()));
        }
        return text;
    }

    static QString warehouseText(const QObject &owner, const Warehouse &warehouse)
    {
        return QStringLiteral("%1 %2 %3")
            .arg(warehouse.id())
            .arg(warehouse.m_name, warehouse.parent() == &owner ? "owned" : "stray");
    }

    QStringList oneByOne(const QList<qint64> &ids)
    {
        QStringList texts;
        for (qint64 id : ids) {
            const std::unique_ptr<Item> item = m_connector.get<Item>(id);
            texts.append(item ? describe(*item) : QStringLiteral("none"));
        }
        return texts;
    }

    static QStringList described(const std::vector<std::unique_ptr<Item>> &items)
    {
        QStringList texts;
        for (const std::unique_ptr<Item> &item : items)
            texts.append(describe(*item));
        return texts;
    }

    // Every related record of the read, once each: none is shared between two owners.
    static QSet<const QObject *> relatedOf(const std::vector<std::unique_ptr<Item>> &items, qsizetype *count)
    {
        QSet<const QObject *> related;
        *count = 0;
        for (const std::unique_ptr<Item> &item : items) {
            related.insert(item->warehouse());
            ++*count;
            for (QObject *object : item->rows()) {
                related << object << qobject_cast<ItemRow *>(object)->warehouse();
                *count += 2;
            }
        }
        return related;
    }
};

} // namespace

TEST_F(ConnectorRelationSetsTest, ManyRecordsReadAsTheyReadOneByOne)
{
    const auto items = m_connector.freeSQL<Item>(QStringLiteral("ORDER BY id"));
    EXPECT_EQ(described(items), oneByOne({1, 2, 3, 4, 5}));
    EXPECT_EQ(described(items),
              (QStringList{
                  "1 Nail [1 Main owned] (10 5 owned [1 Main owned]) (12 7 owned [2 Back owned])",
                  "2 Hammer [1 Main owned]",
                  // A missing or absent relation keeps the record the owner was made with.
                  "3 Saw [0  owned] (11 6 owned [2 Back owned]) (15 1 owned [0  owned])",
                  "4 Drill [1 Main owned] (13 8 owned [0  owned])",
                  "5 Tape [0  owned] (14 9 owned [1 Main owned])",
              }));
    qsizetype count = 0;
    const qsizetype distinct = relatedOf(items, &count).size();
    EXPECT_EQ(distinct, count);
}

TEST_F(ConnectorRelationSetsTest, EachRelationIsOneStatementAndEachIdIsReadOnce)
{
    // The same item twice in one read: one row read, two records, each owning its own.
    recordStatements();
    const auto items = m_connector.freeSQL<Item>(
        QStringLiteral("SELECT item.* FROM item, (SELECT 1 UNION ALL SELECT 2) ORDER BY item.id"), {}, true);
    ASSERT_EQ(items.size(), 10u);
    EXPECT_EQ(describe(*items[0]), describe(*items[1]));
    qsizetype count = 0;
    const qsizetype distinct = relatedOf(items, &count).size();
    EXPECT_EQ(distinct, count);
    EXPECT_EQ(m_statements, (QStringList{
                                "SELECT item.* FROM item, (SELECT 1 UNION ALL SELECT 2) ORDER BY item.id",
                                "SELECT *, id FROM warehouse WHERE id IN (?,?,?,?,?,?,?,?)",
                                "SELECT *, item_id FROM item_row WHERE item_id IN (?,?,?,?,?,?,?,?)",
                                "SELECT *, id FROM warehouse WHERE id IN (?,?,?,?,?,?,?,?)",
                            }));
}

TEST_F(ConnectorRelationSetsTest, KeysPastTheVariableLimitAreReadInChunks)
{
    exec(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i + 1 FROM n WHERE i < 799) "
        "INSERT INTO warehouse (id, name) SELECT i, 'W' || i FROM n;"
        "WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i + 1 FROM n WHERE i < 799) "
        "INSERT INTO item (id, name, warehouse_id) SELECT i, 'I' || i, i FROM n;"
        "WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i + 1 FROM n WHERE i < 799) "
        "INSERT INTO item_row (item_id, amount, warehouse_id) SELECT i, i, 800 - i + 99 FROM n"));
    QList<qint64> ids{1, 4};
    for (qint64 id = 100; id < 800; id += 37)
        ids.append(id);
    const QStringList expected = oneByOne(ids);
    for (int limit : {32766, 5}) {
        sqlite3_limit(m_connector.getDB(), SQLITE_LIMIT_VARIABLE_NUMBER, limit);
        const auto all = m_connector.freeSQL<Item>(QStringLiteral("ORDER BY id"));
        ASSERT_EQ(all.size(), 705u);
        EXPECT_EQ(all.back()->warehouse()->m_name, QStringLiteral("W799"));
        EXPECT_EQ(qobject_cast<ItemRow *>(all.back()->rows().at(0))->warehouse()->m_name,
                  QStringLiteral("W100"));
        QStringList picked;
        for (const std::unique_ptr<Item> &item : all) {
            if (ids.contains(item->id()))
                picked.append(describe(*item));
        }
        EXPECT_EQ(picked, expected) << limit;
    }
}

TEST_F(ConnectorRelationSetsTest, CyclesEndAtTheDepthLimitAsOneByOne)
{
    // A two-node cycle, a node pointing at itself, one leading into the cycle, a missing next.
    exec(QStringLiteral("INSERT INTO node (id, next_id) VALUES (1, 2), (2, 1), (3, 3), (4, 1), (5, 77)"));
    auto chain = [](Node *node) {
        QList<qint64> ids;
        for (Node *at = node; at->id() != 0; at = at->next())
            ids.append(at->id());
        return ids;
    };
    const auto nodes = m_connector.freeSQL<Node>(QStringLiteral("ORDER BY id"));
    ASSERT_EQ(nodes.size(), 5u);
    for (const std::unique_ptr<Node> &node : nodes) {
        const std::unique_ptr<Node> alone = m_connector.get<Node>(node->id());
        EXPECT_EQ(chain(node.get()), chain(alone.get())) << node->id();
    }
    EXPECT_EQ(chain(nodes[0].get()), (QList<qint64>{1, 2, 1, 2, 1, 2, 1, 2, 1}));
    EXPECT_EQ(chain(nodes[2].get()).size(), Connector::maxRelationDepth + 1);
    EXPECT_EQ(chain(nodes[4].get()), QList<qint64>{5});
}
