#include "ProductProject.h"

#include <Connector.h>
#include <DefaultMarks.h>
#include <OtherProcess.h>
#include <Stock.h>
#include <StoredRecord.h>

namespace {

class WarehouseMarksTest : public ProductProject
{
protected:
    void SetUp() override
    {
        ProductProject::SetUp();
        for (const char *name : {"Alpha", "Beta", "Gamma", "Delta", "Hidden"})
            m_ids.append(addWarehouse(QString::fromLatin1(name), QLatin1String(name) == "Beta",
                                      QLatin1String(name) == "Hidden"));
        for (auto &stock : connector().freeSQL<Stock>())
            m_records.push_back(std::move(stock));
        for (const auto &stock : m_records)
            m_stocks.append(stock.get());
    }

    // Updates of that warehouse fail from now on.
    void refuseWritesOf(qint64 id)
    {
        connector().freeSQL<Stock>(
            QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON stock WHEN NEW.id = %1 "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                .arg(id),
            {}, true);
    }

    // "D" for the default, "H" for hidden, "-" for neither, in id order: on screen and stored.
    QString marks(bool stored) const
    {
        QString text;
        for (qint64 id : m_ids) {
            const Stock *stock = nullptr;
            std::unique_ptr<Stock> read;
            if (stored) {
                read = connector().get<Stock>(id);
                stock = read.get();
            } else {
                for (const Stock *shown : m_stocks)
                    stock = shown->id() == id ? shown : stock;
            }
            text += stock->isDefault()  ? QLatin1Char('D')
                    : stock->isHidden() ? QLatin1Char('H')
                                        : QLatin1Char('-');
        }
        return text;
    }

    Stock &stock(int index) const { return *m_stocks.at(index); }

    QList<qint64> m_ids;
    std::vector<std::unique_ptr<Stock>> m_records;
    QList<Stock *> m_stocks;
};

TEST_F(WarehouseMarksTest, MarkingTheDefaultShowsItAndClearsEveryOther)
{
    ASSERT_EQ(marks(true), QStringLiteral("-D--H"));
    EXPECT_TRUE(DefaultMarks(connector()).setDefault(m_stocks, stock(4), true));
    EXPECT_EQ(marks(false), QStringLiteral("----D"));
    EXPECT_EQ(marks(true), QStringLiteral("----D"));
    EXPECT_FALSE(stock(4).isHidden());
    // Clearing the mark leaves the project without a default.
    EXPECT_TRUE(DefaultMarks(connector()).setDefault(m_stocks, stock(4), false));
    EXPECT_EQ(marks(true), QStringLiteral("-----"));
}

TEST_F(WarehouseMarksTest, HidingTheDefaultClearsItsMarkOnly)
{
    EXPECT_TRUE(DefaultMarks(connector()).setHidden(stock(1), true));
    EXPECT_EQ(marks(true), QStringLiteral("-H--H"));
    EXPECT_TRUE(DefaultMarks(connector()).setHidden(stock(4), false));
    EXPECT_EQ(marks(true), QStringLiteral("-H---"));
}

TEST_F(WarehouseMarksTest, ARefusedWriteStoresNothingAndPutsEveryMarkBack)
{
    refuseWritesOf(m_ids.at(3));
    // The new default is written first; the refusal comes with the fourth warehouse.
    EXPECT_FALSE(DefaultMarks(connector()).setDefault(m_stocks, stock(4), true));
    EXPECT_EQ(marks(false), QStringLiteral("-D--H"));
    EXPECT_EQ(marks(true), QStringLiteral("-D--H"));
    // Refused on the warehouse itself.
    EXPECT_FALSE(DefaultMarks(connector()).setHidden(stock(3), true));
    EXPECT_EQ(marks(false), QStringLiteral("-D--H"));
}

// Another process gave the warehouses addresses and names after the page read them: the marks
// are written alone. One deleted there is refused in words and nothing is written.
TEST_F(WarehouseMarksTest, MarksAreWrittenAloneOverWhatAnotherProcessStored)
{
    OtherProcess other(m_folder + QStringLiteral("/project.pdb"));
    ASSERT_TRUE(other.isOpen());
    for (int index : {1, 4})
        ASSERT_TRUE(other.change<Stock>(m_ids.at(index), [](Stock &elsewhere) {
            elsewhere.setName(elsewhere.name() + QStringLiteral(" Street"));
            elsewhere.setAddress(QStringLiteral("1 Quay"));
        }));
    EXPECT_TRUE(DefaultMarks(connector()).setDefault(m_stocks, stock(4), true));
    EXPECT_EQ(marks(true), QStringLiteral("----D"));
    for (int index : {1, 4}) {
        const std::unique_ptr<Stock> stored = connector().get<Stock>(m_ids.at(index));
        EXPECT_EQ(stored->address(), QStringLiteral("1 Quay")) << index;
        EXPECT_TRUE(stored->name().endsWith(QStringLiteral(" Street"))) << index;
    }

    ASSERT_TRUE(other.remove<Stock>(m_ids.at(2)));
    DefaultMarks marks(connector());
    EXPECT_FALSE(marks.setHidden(stock(2), true));
    EXPECT_EQ(marks.refusal(), StoredRecord::deletedText());
    EXPECT_FALSE(connector().get<Stock>(m_ids.at(2)));
    EXPECT_FALSE(stock(2).isHidden()) << "the mark on screen is put back";
}

// Another process hid two warehouses after the page read them: marking another the default
// clears the others' default mark alone, so their hidden marks stay as stored.
TEST_F(WarehouseMarksTest, MarkingTheDefaultKeepsHiddenMarksStoredElsewhere)
{
    OtherProcess other(m_folder + QStringLiteral("/project.pdb"));
    ASSERT_TRUE(other.isOpen());
    for (int index : {0, 2})
        ASSERT_TRUE(
            other.change<Stock>(m_ids.at(index), [](Stock &elsewhere) { elsewhere.setIsHidden(true); }));
    EXPECT_TRUE(DefaultMarks(connector()).setDefault(m_stocks, stock(3), true));
    EXPECT_EQ(marks(true), QStringLiteral("H-HDH"));
}

} // namespace
