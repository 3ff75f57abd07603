#include "Bundle.h"
#include "ConnectorFixture.h"
#include "MappingList.h"
#include "StatementText.h"
#include "TestRecords.h"

#include <limits>

using namespace rowgatetest;

namespace {

MappingList itemList(Connector &connector)
{
    return *MappingList::parse(connector.getMapping(QStringLiteral("Item")));
}

} // namespace

TEST_F(ConnectorFixture, MappingListsAreLoadedOnceAndCached)
{
    const std::optional<QVariantMap> first = m_connector.getMapping(QStringLiteral("Item"));
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->value("table").toString(), QStringLiteral("item"));
    Bundle::setRoot(QStringLiteral(":/nowhere"));
    EXPECT_EQ(m_connector.getMapping(QStringLiteral("Item")), first);
    EXPECT_FALSE(m_connector.getMapping(QStringLiteral("Warehouse")).has_value());
    EXPECT_EQ(m_connector.mappingDictionaries().keys(), QStringList{QStringLiteral("Item")});
}

TEST_F(ConnectorFixture, ReplacedListsReplaceTheParsedForm)
{
    ASSERT_NE(m_connector.mappingList(QStringLiteral("Item")), nullptr);
    QVariantMap other = *m_connector.getMapping(QStringLiteral("Item"));
    other.insert(QStringLiteral("table"), QStringLiteral("other_item"));
    m_connector.setMappingDictionaries({{QStringLiteral("Item"), other}});
    EXPECT_EQ(m_connector.mappingList(QStringLiteral("Item"))->table, QStringLiteral("other_item"));
}

TEST_F(ConnectorFixture, MissingOrMalformedListsAreNotCached)
{
    EXPECT_FALSE(m_connector.getMapping(QStringLiteral("Unmapped")).has_value());
    EXPECT_FALSE(m_connector.getMapping(QStringLiteral("NotADictionary")).has_value());
    EXPECT_TRUE(m_connector.mappingDictionaries().isEmpty());
}

TEST_F(ConnectorFixture, CreateTableStatementFollowsTheList)
{
    ASSERT_TRUE(m_connector.createDBWithPath(path(QStringLiteral("project.pdb"))));
    recordStatements();
    ASSERT_TRUE(m_connector.createTableForObject(Defaults::staticMetaObject));
    ASSERT_TRUE(m_connector.createTableForObject(Bare::staticMetaObject));
    EXPECT_EQ(m_statements,
              (QStringList{QStringLiteral(
                               "CREATE TABLE IF NOT EXISTS defaults (id INTEGER PRIMARY KEY, a TEXT DEFAULT "
                               "'x', b INTEGER, c REAL DEFAULT 1.5, d BOOL DEFAULT 1, e INTEGER DEFAULT -3)"),
                           QStringLiteral("CREATE TABLE IF NOT EXISTS bare (id INTEGER PRIMARY KEY)")}));
}

TEST_F(ConnectorFixture, CreateTableLeavesAnExistingTableAlone)
{
    openProject();
    exec(QStringLiteral("INSERT INTO warehouse (name) VALUES ('Main')"));
    EXPECT_TRUE(m_connector.createTableForObject(Warehouse::staticMetaObject));
    EXPECT_EQ(scalar(QStringLiteral("SELECT name FROM warehouse")).toString(), QStringLiteral("Main"));
}

TEST_F(ConnectorFixture, CreateTableRefusesWhatCannotBeMade)
{
    ASSERT_TRUE(m_connector.createDBWithPath(path(QStringLiteral("project.pdb"))));
    EXPECT_FALSE(m_connector.createTableForObject(Quoted::staticMetaObject)); // an apostrophe in the default
    EXPECT_FALSE(m_connector.createTableForObject(Unmapped::staticMetaObject));
    EXPECT_FALSE(scalar(QStringLiteral("SELECT name FROM sqlite_master WHERE name='quoted'")).isValid());
}

TEST(StatementText, WriteShapesKeepColumnsInListOrderAndBindEveryValue)
{
    MappingList list;
    list.table = QStringLiteral("t");
    for (const QString &name : {QStringLiteral("a"), QStringLiteral("b")}) {
        FieldEntry field;
        field.name = name;
        field.fieldName = name;
        list.fields.append(field);
    }
    EXPECT_EQ(StatementText::insert(list), QStringLiteral("INSERT INTO t ( a, b) VALUES (?,?)"));
    EXPECT_EQ(StatementText::update(list), QStringLiteral("UPDATE t SET a=?, b=? WHERE id=?"));
    EXPECT_EQ(StatementText::selectById(QStringLiteral("product")),
              QStringLiteral("SELECT * FROM product WHERE id=?"));
    EXPECT_EQ(StatementText::deleteById(QStringLiteral("product")),
              QStringLiteral("DELETE FROM product WHERE id=?"));
}

TEST(StatementText, FreeSelectForms)
{
    const QString table = QStringLiteral("item");
    EXPECT_EQ(StatementText::freeSelect(table, std::nullopt, true), QStringLiteral("SELECT * FROM item"));
    EXPECT_EQ(StatementText::freeSelect(table, QStringLiteral("WHERE is_hidden=?"), false),
              QStringLiteral("SELECT * FROM item WHERE is_hidden=?"));
    EXPECT_EQ(StatementText::freeSelect(table, QStringLiteral(" ORDER BY date"), false),
              QStringLiteral("SELECT * FROM item  ORDER BY date"));
    EXPECT_EQ(StatementText::freeSelect(table, QStringLiteral("SELECT 1"), true), QStringLiteral("SELECT 1"));
}

TEST_F(ConnectorFixture, ParsedListKeepsRelationsInOrder)
{
    const MappingList list = itemList(m_connector);
    ASSERT_EQ(list.fields.size(), 5);
    EXPECT_EQ(list.fields.at(3).kind, ColumnKind::Bool);
    EXPECT_EQ(list.fields.at(1).kind, ColumnKind::Real);
    ASSERT_EQ(list.relations.size(), 2);
    EXPECT_FALSE(list.relations.at(0).array);
    EXPECT_EQ(list.relations.at(1).destinationField, QStringLiteral("item_id"));
    EXPECT_EQ(SqlValues::kindOf(QStringLiteral("integer")), ColumnKind::Real);
}

// A table other tables name by id ("namedBy"): a new row takes a number above the largest its own
// rows and those columns hold, so a row deleted by anyone leaves its number to no newcomer while a
// row still names it; with nothing naming it, SQLite chooses as it always does. A table or column
// the file lacks names nothing. A list naming a column not as "table.column" does not parse.
TEST_F(ConnectorFixture, ANewRowTakesNoNumberAnotherTableStillNames)
{
    QVariantMap list = *m_connector.getMapping(QStringLiteral("Warehouse"));
    list.insert(QStringLiteral("namedBy"),
                QVariantList{QStringLiteral("item.warehouse_id"), QStringLiteral("no_table.warehouse_id"),
                             QStringLiteral("item.no_column")});
    openProject();
    m_connector.setMappingDictionaries({{QStringLiteral("Warehouse"), list}});
    exec(QStringLiteral("INSERT INTO warehouse (id, name) VALUES (1, 'Main'), (7, 'Old')"));
    exec(QStringLiteral(
        "INSERT INTO item (name, warehouse_id) VALUES ('on Old', 7), ('on one gone long ago', 9)"));
    const struct
    {
        const char *before;
        qint64 expected;
    } cases[] = {
        {"DELETE FROM warehouse WHERE id=7", 10},      // the items name 9
        {"DELETE FROM item WHERE warehouse_id=9", 11}, // the new one, 10, is stored
        {"DELETE FROM warehouse WHERE id>1", 8},       // the item on Old names 7
        {"DELETE FROM item", 9},                       // 8 is stored
        {"DELETE FROM warehouse WHERE id>1", 2},       // nothing names more than 1
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.before);
        exec(QString::fromLatin1(c.before));
        rowgatetest::Warehouse added;
        added.m_name = QStringLiteral("New");
        ASSERT_EQ(m_connector.insert(added), 1);
        EXPECT_EQ(added.id(), c.expected);
    }

    for (const QVariant &wrong : {QVariant(QStringLiteral("item.warehouse_id")),
                                  QVariant(QVariantList{QStringLiteral("warehouse_id")}),
                                  QVariant(QVariantList{QStringLiteral("item.")})}) {
        list.insert(QStringLiteral("namedBy"), wrong);
        m_connector.setMappingDictionaries({{QStringLiteral("Warehouse"), list}});
        EXPECT_EQ(m_connector.mappingList(QStringLiteral("Warehouse")), nullptr);
    }
}

// The largest 64-bit number named (by the table's own rows or the columns naming them) leaves the
// number above the largest one below it; with that one named too, no number is left and the insert
// says so in words, storing nothing.
TEST_F(ConnectorFixture, TheLargestNumberTakenLeavesTheOneAboveTheNextLargest)
{
    QVariantMap list = *m_connector.getMapping(QStringLiteral("Warehouse"));
    list.insert(QStringLiteral("namedBy"), QVariantList{QStringLiteral("item.warehouse_id")});
    openProject();
    m_connector.setMappingDictionaries({{QStringLiteral("Warehouse"), list}});
    exec(QStringLiteral("INSERT INTO warehouse (id, name) VALUES (1, 'Main')"));
    constexpr qint64 top = std::numeric_limits<qint64>::max();
    const struct
    {
        QList<qint64> ownIds;
        QList<qint64> named;
        qint64 expected; // 0: refused
    } cases[] = {
        {{}, {5, top}, 6},
        {{top}, {5}, 6},
        {{top}, {}, 2},
        {{}, {top - 1}, top},
        {{}, {top - 2, top}, top - 1},
        {{}, {top - 1, top}, 0},
        {{top}, {top - 1}, 0},
        {{top - 1}, {top}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.ownIds) + " own, " + testing::PrintToString(c.named) +
                     " named");
        exec(QStringLiteral("DELETE FROM item"));
        exec(QStringLiteral("DELETE FROM warehouse WHERE id>1"));
        for (qint64 id : c.ownIds)
            exec(QStringLiteral("INSERT INTO warehouse (id, name) VALUES (%1, 'Other')").arg(id));
        for (qint64 id : c.named)
            exec(QStringLiteral("INSERT INTO item (name, warehouse_id) VALUES ('on it', %1)").arg(id));
        rowgatetest::Warehouse added;
        added.m_name = QStringLiteral("New");
        EXPECT_EQ(m_connector.insert(added), c.expected == 0 ? 0 : 1);
        EXPECT_EQ(added.id(), c.expected);
        if (c.expected == 0) {
            EXPECT_EQ(m_connector.writeFailureText(),
                      "No number is left for a new record: the largest numbers are already in use");
        }
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM warehouse WHERE name='New'")).toInt(),
                  c.expected == 0 ? 0 : 1);
    }
}
