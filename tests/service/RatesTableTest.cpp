#include "RatesTable.h"
#include "TestEnvironment.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QString ratesFile(const QByteArray &content)
{
    const QString path = TestEnvironment::freshFolder() + QStringLiteral("/rates.json");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return path;
}

} // namespace

TEST(RatesTable, GivesEveryOtherCurrencyAgainstTheRequestedOne)
{
    // One USD (2) is 1.25 EUR (3) or 0.5 GBP (4); one EUR is then 0.8 USD or 0.4 GBP.
    const RatesTable table(ratesFile(R"({"2": 1, "3": 1.25, "4": 0.5})"));
    const std::optional<QJsonObject> againstUsd = table.ratesAgainst(2);
    ASSERT_TRUE(againstUsd);
    EXPECT_EQ(againstUsd->size(), 2);
    EXPECT_DOUBLE_EQ(againstUsd->value(QStringLiteral("3")).toDouble(), 1.25);
    EXPECT_DOUBLE_EQ(againstUsd->value(QStringLiteral("4")).toDouble(), 0.5);
    const std::optional<QJsonObject> againstEur = table.ratesAgainst(3);
    ASSERT_TRUE(againstEur);
    EXPECT_DOUBLE_EQ(againstEur->value(QStringLiteral("2")).toDouble(), 0.8);
    EXPECT_DOUBLE_EQ(againstEur->value(QStringLiteral("4")).toDouble(), 0.4);
}

TEST(RatesTable, LeavesOutWhatIsNotAUsableRate)
{
    const RatesTable table(
        ratesFile(R"({"2": 1, "3": "1.1", "4": 0, "5": -2, "6": null, "0": 3, "14": 3, "x": 3, "7": 2})"));
    const std::optional<QJsonObject> rates = table.ratesAgainst(2);
    ASSERT_TRUE(rates);
    EXPECT_EQ(rates->keys(), QStringList{QStringLiteral("7")});
    EXPECT_FALSE(table.ratesAgainst(4)); // a currency without a usable rate is not offered
}

TEST(RatesTable, NothingWithoutAReadableFileOrListedCurrency)
{
    EXPECT_FALSE(
        RatesTable(TestEnvironment::freshFolder() + QStringLiteral("/missing.json")).ratesAgainst(2));
    EXPECT_FALSE(RatesTable(ratesFile("<html>")).ratesAgainst(2));
    EXPECT_FALSE(RatesTable(ratesFile(R"({"3": 1.1})")).ratesAgainst(2));
}
