#include "CurrencyRateBook.h"
#include "Params.h"
#include "SeededProject.h"

#include <OtherProcess.h>
#include <StoredRecord.h>

#include <QLocale>
#include <QStringList>

namespace {

class CurrencyRateBookTest : public SeededProject
{
protected:
    QList<double> storedRates()
    {
        QList<double> rates;
        for (auto &row : m_connector.freeSQL<Currency>())
            rates << row->rate();
        return rates;
    }
    QStringList namesShown(const CurrencyRateBook &book)
    {
        QStringList names;
        for (const QStringList &row : book.exportRows())
            names << row[1];
        return names;
    }
};

} // namespace

TEST(CurrencyRateEntry, OnlyRatesAboveZeroAfterRoundingAreTaken)
{
    struct Case
    {
        QVariant typed;
        const char *expected; // nullptr: refused
    };
    const std::vector<Case> cases{
        {QVariant(1.23456), "1.2346"},
        {QVariant(QStringLiteral("1.0876")), "1.0876"},
        {QVariant(QStringLiteral("0.5 per unit")), nullptr}, // never the leading number alone
        {QVariant(QStringLiteral("2,5")), nullptr},
        {QVariant(0.00006), "0.0001"},
        {QVariant(0.00005), nullptr},
        {QVariant(0.0), nullptr},
        {QVariant(-3.0), nullptr},
        {QVariant(QStringLiteral("abc")), nullptr},
        {QVariant(QStringLiteral("")), nullptr},
        {QVariant(std::numeric_limits<double>::infinity()), nullptr},
        {QVariant(std::numeric_limits<double>::quiet_NaN()), nullptr},
        {QVariant(), nullptr},
    };
    for (const Case &c : cases) {
        const std::optional<Decimal> rate = CurrencyRateBook::acceptedRate(c.typed);
        if (!c.expected) {
            EXPECT_FALSE(rate.has_value()) << c.typed.toString().toStdString();
            continue;
        }
        ASSERT_TRUE(rate.has_value()) << c.typed.toString().toStdString();
        EXPECT_EQ(rate->toString(), QString::fromLatin1(c.expected));
    }
}

TEST_F(CurrencyRateBookTest, ARefusedEntryKeepsTheOldRate)
{
    CurrencyRateBook book(m_connector);
    book.load();
    ASSERT_EQ(book.count(), 13);
    EXPECT_TRUE(book.setRate(2, 1.23456));
    EXPECT_EQ(book.at(2)->rate(), 1.2346);
    EXPECT_FALSE(book.setRate(2, QStringLiteral("-4")));
    EXPECT_FALSE(book.setRate(2, 0.0));
    EXPECT_EQ(book.at(2)->rate(), 1.2346);
    EXPECT_FALSE(book.setRate(13, 2.0));
    EXPECT_FALSE(book.setRate(-1, 2.0));
}

TEST_F(CurrencyRateBookTest, ApplyStoresEveryRowInOneTransaction)
{
    CurrencyRateBook book(m_connector);
    book.load();
    ASSERT_TRUE(book.setRate(0, 90.5));
    ASSERT_TRUE(book.setRate(4, 0.9));
    ASSERT_TRUE(book.apply());
    const QList<double> rates = storedRates();
    EXPECT_EQ(rates[0], 90.5);
    EXPECT_EQ(rates[4], 0.9);
    EXPECT_EQ(rates[1], 1.0);
}

TEST_F(CurrencyRateBookTest, ARefusedRowUndoesTheApplyAndShowsTheStoredRates)
{
    CurrencyRateBook book(m_connector);
    book.load();
    for (int row = 0; row < 5; ++row)
        ASSERT_TRUE(book.setRate(row, 2.0 + row));
    int writes = 0;
    m_connector.refuse = [&writes](const QObject &) { return ++writes == 3; };
    EXPECT_FALSE(book.apply());
    EXPECT_EQ(writes, 3) << "rows after the refused one are not attempted";
    m_connector.refuse = nullptr;
    EXPECT_EQ(storedRates(), QList<double>(13, 1.0));
    for (const Currency *row : book.currencies())
        EXPECT_EQ(row->rate(), 1.0) << "unapplied edits are dropped";
}

// Another process downloaded new rates after the page read them: Apply stores the rates typed
// here and keeps the downloaded ones. A currency deleted there is refused in words.
TEST_F(CurrencyRateBookTest, ApplyWritesTheTypedRatesAloneOverWhatAnotherProcessStored)
{
    CurrencyRateBook book(m_connector);
    book.load();
    OtherProcess other(m_path);
    ASSERT_TRUE(other.isOpen());
    for (int row : {1, 2})
        ASSERT_TRUE(
            other.change<Currency>(book.at(row)->id(), [](Currency &elsewhere) { elsewhere.setRate(3.5); }));
    ASSERT_TRUE(book.setRate(0, 90.5));
    ASSERT_TRUE(book.setRate(2, 0.9));
    ASSERT_TRUE(book.apply());
    QList<double> expected(13, 1.0);
    expected[0] = 90.5;
    expected[1] = 3.5;
    expected[2] = 0.9;
    EXPECT_EQ(storedRates(), expected);

    book.load();
    ASSERT_TRUE(other.remove<Currency>(book.at(4)->id()));
    ASSERT_TRUE(book.setRate(4, 2.0));
    EXPECT_FALSE(book.apply());
    EXPECT_EQ(book.refusal(), StoredRecord::deletedText());
    EXPECT_EQ(m_connector.freeSQL<Currency>().size(), 12u) << "nothing is written back";
}

TEST_F(CurrencyRateBookTest, LastUpdateComesFromTheParameters)
{
    CurrencyRateBook book(m_connector);
    EXPECT_EQ(book.lastUpdate(), QDateTime::fromSecsSinceEpoch(0));
    std::unique_ptr<Params> params = m_connector.get<Params>(1);
    params->setLastCurrencyUpdate(1'900'000'000);
    ASSERT_EQ(m_connector.update(*params), 1);
    EXPECT_EQ(book.lastUpdate(), QDateTime::fromSecsSinceEpoch(1'900'000'000));
}

TEST_F(CurrencyRateBookTest, SortsByEnglishNameOrRate)
{
    CurrencyRateBook book(m_connector);
    book.load();
    book.sort("name", true);
    EXPECT_EQ(namesShown(book),
              (QStringList{"Australian dollar", "Canadian dollar", "Chinese yuan", "Euro", "Hong Kong dollar",
                           "Japanese yen", "Mexican peco", "New Zealand dollar", "Pound sterling",
                           "Russian ruble", "Swedish krona", "Swiss franc", "United States dollar"}));
    book.sort("short", false);
    EXPECT_EQ(namesShown(book).first(), "United States dollar");
    ASSERT_TRUE(book.setRate(5, 0.5));
    ASSERT_TRUE(book.setRate(7, 80.0));
    book.sort("rate", false);
    EXPECT_EQ(book.at(0)->rate(), 80.0);
    EXPECT_EQ(book.at(12)->rate(), 0.5);
}

TEST_F(CurrencyRateBookTest, ExportWritesNameCodeSignAndTheRateWithUpToFiveDecimals)
{
    QLocale::setDefault(QLocale::c());
    CurrencyRateBook book(m_connector);
    book.load();
    ASSERT_TRUE(book.setRate(2, 1234.5));
    EXPECT_EQ(book.exportRows()[2], (QStringList{"", "Euro", "EUR", QString::fromUtf8("€"), "1 234.50"}));
    ASSERT_TRUE(book.setRate(2, 1.23456));
    EXPECT_EQ(book.exportRows()[2][4], "1.2346");
}
