#include "ConnectorFixture.h"
#include "TestRecords.h"

#include "MissingColumns.h"

using namespace rowgatetest;

namespace {

// A file whose tables lack a mapped column, hold one the program does not know or hold their
// columns in another order (an older file, another program's change) reads every value from
// its own column, through every read the connector has.
class ConnectorColumnNamesTest : public ConnectorFixture
{
protected:
    void SetUp() override
    {
        ConnectorFixture::SetUp();
        openProject();
        exec(QStringLiteral("INSERT INTO warehouse (id, name) VALUES (1, 'Main'), (2, 'Back');"
                            "INSERT INTO item (id, name, price, date, is_hidden, warehouse_id) VALUES "
                            "(1, 'Nail', 0.5, 100, 1, 1), (2, 'Saw', 12, 200, 0, 2);"
                            "INSERT INTO item_row (id, item_id, amount, warehouse_id) VALUES "
                            "(10, 1, 5, 2), (11, 2, 6, 1), (12, 2, 7, 2)"));
    }

    // The table made anew with these column definitions, keeping the values of the columns it
    // still has.
    void remake(const QString &table, const QString &columns, const QString &kept)
    {
        exec(QStringLiteral("CREATE TABLE remade (%1); INSERT INTO remade (%2) SELECT %2 FROM %3; "
                            "DROP TABLE %3; ALTER TABLE remade RENAME TO %3")
                 .arg(columns, kept, table));
    }

    // The item's own values: id, name, price, date, hidden, warehouse id.
    static QString own(const Item &item)
    {
        return QStringLiteral("%1 %2 %3 %4 %5 %6")
            .arg(item.id())
            .arg(item.m_name)
            .arg(item.m_price)
            .arg(item.m_date)
            .arg(item.m_isHidden)
            .arg(item.m_warehouseId);
    }

    // With its warehouse's name and its rows (id, item id, amount, warehouse id and name).
    static QString describe(const Item &item)
    {
        QString text = own(item) + QStringLiteral(" [%1]").arg(item.warehouse()->m_name);
        for (QObject *object : item.rows()) {
            const auto *row = qobject_cast<const ItemRow *>(object);
            text += QStringLiteral(" (%1 %2 %3 %4 [%5])")
                        .arg(row->id())
                        .arg(row->m_itemId)
                        .arg(row->m_amount)
                        .arg(row->m_warehouseId)
                        .arg(row->warehouse()->m_name);
        }
        return text;
    }

    static QStringList described(const std::vector<std::unique_ptr<Item>> &items)
    {
        QStringList texts;
        for (const std::unique_ptr<Item> &item : items)
            texts.append(describe(*item));
        return texts;
    }

    // Both items through every read: by id, all rows, a tail, a whole statement, rows only.
    QStringList readEveryWay()
    {
        QStringList texts;
        for (qint64 id : {1, 2}) {
            const std::unique_ptr<Item> item = m_connector.get<Item>(id);
            texts.append(item ? describe(*item) : QStringLiteral("none"));
        }
        texts.append(described(m_connector.freeSQL<Item>()));
        texts.append(described(m_connector.freeSQL<Item>(QStringLiteral("WHERE date>=? ORDER BY id"), {0})));
        texts.append(
            described(m_connector.freeSQL<Item>(QStringLiteral("SELECT * FROM item ORDER BY id"), {}, true)));
        texts.append(described(m_connector.freeSQLRowsOnly<Item>(QStringLiteral("ORDER BY id"), {})));
        return texts;
    }

    // What readEveryWay gives when the two items read as these texts (rows only: without rows
    // and with the warehouse the item was made with).
    static QStringList everyWay(const QString &first, const QString &second)
    {
        const auto bare = [](QString text) {
            text.truncate(text.indexOf(QLatin1Char('[')));
            return text + QStringLiteral("[]");
        };
        return {first, second, first, second, first, second, first, second, bare(first), bare(second)};
    }
};

} // namespace

// The notice at opening names exactly the columns the reader does not find.
TEST_F(ConnectorColumnNamesTest, EachValueIsReadFromItsOwnColumnAndOnlyTheUnreadAreSaidToBeLacking)
{
    const QString nail = QStringLiteral("1 Nail 0.5 100 1 1 [Main] (10 1 5 2 [Back])");
    const QString saw = QStringLiteral("2 Saw 12 200 0 2 [Back] (11 2 6 1 [Main]) (12 2 7 2 [Back])");
    const struct
    {
        const char *change;
        std::function<void()> make;
        QString nail, saw;
        QStringList lacking;
    } cases[] = {
        {"nothing changed", [] {}, nail, saw, {}},
        // A column the file lacks keeps the record's own value; no later column moves into it.
        {"price dropped",
         [this] { exec(QStringLiteral("ALTER TABLE item DROP COLUMN price")); },
         "1 Nail 0 100 1 1 [Main] (10 1 5 2 [Back])",
         "2 Saw 0 200 0 2 [Back] (11 2 6 1 [Main]) (12 2 7 2 [Back])",
         {"item.price"}},
        {"a row's amount dropped",
         [this] { exec(QStringLiteral("ALTER TABLE item_row DROP COLUMN amount")); },
         "1 Nail 0.5 100 1 1 [Main] (10 1 0 2 [Back])",
         "2 Saw 12 200 0 2 [Back] (11 2 0 1 [Main]) (12 2 0 2 [Back])",
         {"item_row.amount"}},
        {"columns in another order",
         [this] {
             remake(
                 QStringLiteral("item"),
                 QStringLiteral("warehouse_id INTEGER, is_hidden BOOL, date INTEGER, price REAL, name TEXT, "
                                "id INTEGER PRIMARY KEY"),
                 QStringLiteral("id, name, price, date, is_hidden, warehouse_id"));
         },
         nail,
         saw,
         {}},
        // Another program's column where the missing one stood is read into nothing.
        {"price replaced by a column of another program",
         [this] {
             remake(QStringLiteral("item"),
                    QStringLiteral("id INTEGER PRIMARY KEY, name TEXT, note REAL DEFAULT 99, date INTEGER, "
                                   "is_hidden BOOL, warehouse_id INTEGER"),
                    QStringLiteral("id, name, date, is_hidden, warehouse_id"));
         },
         "1 Nail 0 100 1 1 [Main] (10 1 5 2 [Back])",
         "2 Saw 0 200 0 2 [Back] (11 2 6 1 [Main]) (12 2 7 2 [Back])",
         {"item.price"}},
        {"names in capitals",
         [this] {
             remake(
                 QStringLiteral("item_row"),
                 QStringLiteral("ID INTEGER PRIMARY KEY, Item_Id INTEGER, AMOUNT REAL, Warehouse_ID INTEGER"),
                 QStringLiteral("id, item_id, amount, warehouse_id"));
         },
         nail,
         saw,
         {}},
        {"one name in another case",
         [this] { exec(QStringLiteral("ALTER TABLE item RENAME COLUMN price TO Price")); },
         nail,
         saw,
         {}},
        // SQLite folds ASCII letters only: a capital I with a dot above is no i to it.
        {"a name with a letter SQLite does not fold",
         [this] { exec(QStringLiteral("ALTER TABLE item RENAME COLUMN is_hidden TO \u0130s_hidden")); },
         "1 Nail 0.5 100 0 1 [Main] (10 1 5 2 [Back])",
         "2 Saw 12 200 0 2 [Back] (11 2 6 1 [Main]) (12 2 7 2 [Back])",
         {"item.is_hidden"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.change);
        // Every statement is kept from the read before: the change must reach them too.
        readEveryWay();
        exec(QStringLiteral("SAVEPOINT changed"));
        c.make();
        EXPECT_EQ(readEveryWay(), everyWay(c.nail, c.saw));
        EXPECT_EQ(MissingColumns::find(m_connector, {&Item::staticMetaObject, &ItemRow::staticMetaObject}),
                  c.lacking);
        exec(QStringLiteral("ROLLBACK TO changed; RELEASE changed"));
    }
}

TEST_F(ConnectorColumnNamesTest, AWholeStatementsOtherColumnsKeepTheirPlaces)
{
    const struct
    {
        const char *sql;
        QStringList expected;
    } cases[] = {
        // Named columns go to their fields wherever they stand.
        {"SELECT date, warehouse_id, name, id FROM item WHERE id=1", {"1 Nail 0 100 0 1"}},
        // A sum has no mapped name: it fills the field at its place, the price.
        {"SELECT i.id, i.name, SUM(r.amount) FROM item i JOIN item_row r ON r.item_id=i.id GROUP BY i.id",
         {"1 Nail 5 0 0 0", "2 Saw 13 0 0 0"}},
        // Unless a column of that field's own name is there too.
        {"SELECT id, name, 7, price FROM item WHERE id=2", {"2 Saw 12 0 0 0"}},
        // A row without its id is no record.
        {"SELECT name, price FROM item", {}},
    };
    for (const auto &c : cases) {
        QStringList read;
        for (const auto &item : m_connector.freeSQL<Item>(QString::fromLatin1(c.sql), {}, true))
            read.append(own(*item));
        EXPECT_EQ(read, c.expected) << c.sql;
    }
}
