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

// A column whose texts keep changing is decoded row by row for a while; once it repeats again,
// repeated texts are shared again. Every row reads as stored throughout.
TEST_F(ConnectorFixture, TextsReadAsStoredAcrossChangingAndRepeatedStretches)
{
    openProject();
    const auto stored = [](int id) -> QVariant {
        if (id == 70)
            return QVariant();
        if (id > 100 && id <= 250)
            return QStringLiteral("Same");
        return QStringLiteral("Name %1").arg(id % 90);
    };
    exec(QStringLiteral("BEGIN"));
    for (int id = 1; id <= 300; ++id) {
        const QVariant name = stored(id);
        exec(QStringLiteral("INSERT INTO item (id, name) VALUES (%1, %2)")
                 .arg(id)
                 .arg(name.isNull() ? QStringLiteral("NULL")
                                    : QLatin1Char('\'') + name.toString() + QLatin1Char('\'')));
    }
    exec(QStringLiteral("COMMIT"));
    const auto items = m_connector.freeSQL<Item>(QStringLiteral("ORDER BY id"));
    ASSERT_EQ(items.size(), 300u);
    for (int id = 1; id <= 300; ++id)
        ASSERT_EQ(items[id - 1]->m_name, stored(id).toString()) << id;
    EXPECT_TRUE(items[248]->m_name.isSharedWith(items[249]->m_name));
}
