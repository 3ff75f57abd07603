#include "ConnectorFixture.h"
#include "TestRecords.h"

#include <cmath>

using namespace rowgatetest;

namespace {

class ConnectorWriteTest : public ConnectorFixture
{
protected:
    void SetUp() override
    {
        ConnectorFixture::SetUp();
        openProject();
    }

    static std::unique_ptr<Item> newItem(const QString &name)
    {
        auto item = std::make_unique<Item>();
        item->m_name = name;
        item->m_price = 12.5;
        item->m_date = 1700000000;
        return item;
    }
};

} // namespace

TEST_F(ConnectorWriteTest, StatementShapesOfEveryOperation)
{
    const std::unique_ptr<Item> item = newItem(QStringLiteral("Nail"));
    recordStatements();
    ASSERT_EQ(m_connector.insert(*item), 1);
    ASSERT_EQ(m_connector.update(*item), 1);
    ASSERT_NE(m_connector.get<Item>(item->id()), nullptr);
    ASSERT_EQ(m_connector.deleteRecord(*item), 1);
    EXPECT_EQ(
        m_statements,
        (QStringList{
            QStringLiteral(
                "INSERT INTO item ( name, price, date, is_hidden, warehouse_id) VALUES (?,?,?,?,?)"),
            QStringLiteral("INSERT INTO warehouse ( name) VALUES (?)"),
            QStringLiteral("UPDATE item SET name=?, price=?, date=?, is_hidden=?, warehouse_id=? WHERE id=?"),
            QStringLiteral("UPDATE warehouse SET name=? WHERE id=?"),
            QStringLiteral("SELECT * FROM item WHERE id=?"),
            QStringLiteral("SELECT * FROM warehouse WHERE id=?"),
            QStringLiteral("SELECT * FROM item_row WHERE item_id=?"),
            QStringLiteral("DELETE FROM item WHERE id=?"),
        }));
}

TEST_F(ConnectorWriteTest, WideIdsDatesAndIntegersSurviveReadAndWriteBack)
{
    const qint64 wideId = (qint64(1) << 33) + 7;
    const qint64 after2038 = 4102444800; // 2100-01-01
    exec(QStringLiteral("INSERT INTO item (id, name) VALUES (%1, 'seed')").arg(wideId - 1));
    const std::unique_ptr<Item> item = newItem(QStringLiteral("Far"));
    item->m_date = after2038;
    item->m_warehouseId = 0;
    ASSERT_EQ(m_connector.insert(*item), 1);
    EXPECT_EQ(item->id(), wideId);

    std::unique_ptr<Item> read = m_connector.get<Item>(wideId);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->id(), wideId);
    EXPECT_EQ(read->m_date, after2038);
    read->m_date += 1;
    ASSERT_EQ(m_connector.update(*read), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT date FROM item WHERE id=%1").arg(wideId)).toLongLong(),
              after2038 + 1);

    exec(QStringLiteral("INSERT INTO typed (id, lower_integer, flag, count) VALUES (1, 7, 2, %1)")
             .arg((qint64(1) << 32) + 5));
    const std::unique_ptr<Typed> typed = m_connector.get<Typed>(1);
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->m_count, (qint64(1) << 32) + 5);
    EXPECT_TRUE(typed->m_flag); // any integer but 0
    EXPECT_DOUBLE_EQ(typed->m_lowerInteger, 7.0);
}

TEST_F(ConnectorWriteTest, TextsAreStoredAndLookedUpAsTyped)
{
    const QString hostile = QStringLiteral("It's'); DROP TABLE item; -- \"x\" ?");
    const std::unique_ptr<Item> item = newItem(hostile);
    ASSERT_EQ(m_connector.insert(*item), 1);
    const QString stored = hostile + QStringLiteral(" again");
    item->m_name = stored;
    ASSERT_EQ(m_connector.update(*item), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT name FROM item WHERE id=%1").arg(item->id())).toString(), stored);
    EXPECT_EQ(m_connector.get<Item>(item->id())->m_name, stored);
    const auto found = m_connector.freeSQL<Item>(QStringLiteral("WHERE name=?"), {stored});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.front()->id(), item->id());
}

// SQLite stores NaN as NULL (read back as 0), and a double past 10^13 no longer keeps the cent:
// such a value fails the write, and nothing of it reaches the file.
TEST_F(ConnectorWriteTest, NumbersThatCannotBeStoredFailTheWrite)
{
    const std::unique_ptr<Item> item = newItem(QStringLiteral("Stock"));
    ASSERT_EQ(m_connector.insert(*item), 1);
    const double refused[] = {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e13 + 0.01, -1e200};
    for (const double value : refused) {
        item->m_price = value;
        EXPECT_EQ(m_connector.update(*item), 0) << value;
        EXPECT_EQ(m_connector.updateFields(*item, {QStringLiteral("price")}), 0) << value;
        auto fresh = newItem(QStringLiteral("New"));
        fresh->m_price = value;
        EXPECT_EQ(m_connector.insert(*fresh), 0) << value;
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM item")).toLongLong(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT price FROM item")).toDouble(), 12.5);
    for (const double value : {1e13, -1e13, 9999999999999.99}) {
        item->m_price = value;
        ASSERT_EQ(m_connector.update(*item), 1) << value;
        EXPECT_EQ(m_connector.get<Item>(item->id())->m_price, value);
    }
}

TEST_F(ConnectorWriteTest, ValuesBindByColumnType)
{
    const std::unique_ptr<Item> item = newItem(QString());
    item->m_isHidden = true;
    item->m_price = 100.0;
    ASSERT_EQ(m_connector.insert(*item), 1);
    const QString where = QStringLiteral(" FROM item WHERE id=%1").arg(item->id());
    EXPECT_EQ(scalar(QStringLiteral("SELECT typeof(is_hidden) || is_hidden") + where).toString(), "integer1");
    EXPECT_EQ(scalar(QStringLiteral("SELECT typeof(price)") + where).toString(), "real");
    EXPECT_EQ(scalar(QStringLiteral("SELECT typeof(date)") + where).toString(), "integer");
    EXPECT_EQ(scalar(QStringLiteral("SELECT typeof(name) || length(name)") + where).toString(), "text0");
}

TEST_F(ConnectorWriteTest, NullColumnsReadAsEmptyValues)
{
    exec(QStringLiteral(
        "INSERT INTO item (id, name, price, date, is_hidden) VALUES (9, NULL, NULL, NULL, NULL)"));
    const std::unique_ptr<Item> item = m_connector.get<Item>(9);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->m_name.isEmpty());
    EXPECT_EQ(item->m_price, 0.0);
    EXPECT_EQ(item->m_date, 0);
    EXPECT_FALSE(item->m_isHidden);
    EXPECT_EQ(m_connector.get<Item>(0), nullptr);
    EXPECT_EQ(m_connector.get<Item>(10), nullptr);
    EXPECT_EQ(m_connector.get<Unmapped>(1), nullptr);
}

TEST_F(ConnectorWriteTest, RelatedRecordsAreWrittenAndLoadedWithTheirOwner)
{
    const std::unique_ptr<Item> item = newItem(QStringLiteral("Box"));
    item->warehouse()->m_name = QStringLiteral("Main");
    ItemRow *first = item->addRow(1.5);
    item->addRow(2.5);
    ASSERT_EQ(m_connector.insert(*item), 1);
    EXPECT_EQ(first->m_itemId, item->id());
    EXPECT_NE(first->id(), 0);
    const qint64 warehouseId = item->warehouse()->id();
    ASSERT_NE(warehouseId, 0);

    // The owner holds the related id; rows point at their warehouse, a relation of a relation.
    item->m_warehouseId = warehouseId;
    first->m_warehouseId = warehouseId;
    ASSERT_EQ(m_connector.update(*item), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM warehouse")).toLongLong(), 1);

    const std::unique_ptr<Item> read = m_connector.get<Item>(item->id());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->warehouse()->m_name, QStringLiteral("Main"));
    EXPECT_EQ(read->warehouse()->parent(), read.get());
    ASSERT_EQ(read->rows().size(), 2);
    auto *row = qobject_cast<ItemRow *>(read->rows().at(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->parent(), read.get());
    EXPECT_DOUBLE_EQ(row->m_amount, 1.5);
    EXPECT_EQ(row->warehouse()->m_name, QStringLiteral("Main"));
}

TEST_F(ConnectorWriteTest, SingleRelationIsInsertedOnceThenUpdated)
{
    const std::unique_ptr<Item> item = newItem(QStringLiteral("Box"));
    item->warehouse()->m_name = QStringLiteral("Main");
    ASSERT_EQ(m_connector.insert(*item), 1);
    item->setId(0);
    item->warehouse()->m_name = QStringLiteral("Renamed");
    ASSERT_EQ(m_connector.insert(*item), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM warehouse")).toLongLong(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT name FROM warehouse")).toString(), QStringLiteral("Renamed"));
}

TEST_F(ConnectorWriteTest, AnyFailedRelatedWriteFailsTheCall)
{
    exec(QStringLiteral("DROP TABLE item_row"));
    const std::unique_ptr<Item> item = newItem(QStringLiteral("Box"));
    item->addRow(1);
    EXPECT_EQ(m_connector.insert(*item), 0);
    EXPECT_NE(item->id(), 0); // the owner's own row was written before the failure
    EXPECT_EQ(m_connector.update(*item), 0);
}

TEST_F(ConnectorWriteTest, WritesWithoutMappingOrTableGiveZeroAndKeepTheId)
{
    Unmapped unmapped;
    EXPECT_EQ(m_connector.insert(unmapped), 0);
    exec(QStringLiteral("DROP TABLE warehouse"));
    Warehouse warehouse;
    EXPECT_EQ(m_connector.insert(warehouse), 0);
    EXPECT_EQ(warehouse.id(), 0);
}

TEST_F(ConnectorWriteTest, UpdateOfAMissingRowReportsNothingStored)
{
    const std::unique_ptr<Item> item = newItem(QStringLiteral("Ghost"));
    item->setId(77);
    EXPECT_EQ(m_connector.update(*item), 0);
    EXPECT_EQ(item->id(), 77);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM item")).toLongLong(), 0);
}

TEST_F(ConnectorWriteTest, DeleteMarksTheRecordUnstored)
{
    const std::unique_ptr<Item> item = newItem(QStringLiteral("Box"));
    item->addRow(1);
    ASSERT_EQ(m_connector.insert(*item), 1);
    const qint64 id = item->id();
    EXPECT_EQ(m_connector.deleteRecord(*item), 1);
    EXPECT_EQ(item->id(), 0);
    EXPECT_EQ(m_connector.deleteRecord(*item), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM item_row")).toLongLong(), 1); // rows stay

    item->setId(id); // the row is gone; deleting still completes
    EXPECT_EQ(m_connector.deleteRecord(*item), 1);
    Unmapped unmapped;
    unmapped.setId(1);
    EXPECT_EQ(m_connector.deleteRecord(unmapped), 0);
    EXPECT_EQ(unmapped.id(), 1);
}

TEST_F(ConnectorWriteTest, CycleOfRelatedIdsEnds)
{
    exec(QStringLiteral("INSERT INTO node (id, next_id) VALUES (1, 2), (2, 1)"));
    const std::unique_ptr<Node> node = m_connector.get<Node>(1);
    ASSERT_NE(node, nullptr);
    int depth = 0;
    for (Node *at = node.get(); at->id() != 0; at = at->next())
        ++depth;
    EXPECT_EQ(depth, Connector::maxRelationDepth + 1);
}
