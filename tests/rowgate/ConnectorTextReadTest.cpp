#include "ConnectorFixture.h"
#include "TestRecords.h"

using namespace rowgatetest;

// A text repeated down a column is read once and shared; every row still reads as stored.
TEST_F(ConnectorFixture, TextsReadAsStoredWhetherRepeatedOrNot)
{
    openProject();
    exec(QStringLiteral(
        "INSERT INTO item (id, name) VALUES (1, 'Nail'), (2, 'Nail'), (3, 'Naïl'), (4, 'Naïl'), "
        "(5, ''), (6, NULL), (7, 'Nail'), (8, CAST(X'FF' AS TEXT)), (9, 'Nail'), (10, 'Nails')"));
    const auto items = m_connector.freeSQL<Item>(QStringLiteral("ORDER BY id"));
    ASSERT_EQ(items.size(), 10u);
    // NULL and text that is no UTF-8 read as empty.
    const QStringList expected{"Nail", "Nail", "Naïl", "Naïl", "", "", "Nail", "", "Nail", "Nails"};
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i]->m_name, expected.at(static_cast<qsizetype>(i))) << i;
    items[0]->m_name.append(QLatin1Char('s'));
    EXPECT_EQ(items[1]->m_name, QStringLiteral("Nail"));
}
