#include "RatesTable.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QString ratesFile(const QByteArray &content)
{
    const QString path = TestEnvironment::freshFolder() + QStringLiteral("/rates.json");
    EXPECT_TRUE(TestFiles::write(path, content));
    return path;
}

} // namespace

TEST(RatesTable, GivesEveryOtherCurrencyAgainstTheRequestedOne)
{
    // One USD (2) is 1.25 EUR (3) or 0.5 GBP (4); one EUR is then 0.8 USD or 0.4 GBP.
    const RatesTable table(ratesFile(R"({"2": 1, "3": 1.25, "4": 0.5})"));
    const RatesTable::Answer usd = table.ratesAgainst(2);
    ASSERT_EQ(usd.outcome, RatesTable::Outcome::Listed);
    const QJsonObject *againstUsd = &usd.rates;
    EXPECT_EQ(againstUsd->size(), 2);
    EXPECT_DOUBLE_EQ(againstUsd->value(QStringLiteral("3")).toDouble(), 1.25);
    EXPECT_DOUBLE_EQ(againstUsd->value(QStringLiteral("4")).toDouble(), 0.5);
    const RatesTable::Answer eur = table.ratesAgainst(3);
    ASSERT_EQ(eur.outcome, RatesTable::Outcome::Listed);
    const QJsonObject *againstEur = &eur.rates;
    EXPECT_DOUBLE_EQ(againstEur->value(QStringLiteral("2")).toDouble(), 0.8);
    EXPECT_DOUBLE_EQ(againstEur->value(QStringLiteral("4")).toDouble(), 0.4);
}

TEST(RatesTable, LeavesOutWhatIsNotAUsableRate)
{
    const RatesTable table(
        ratesFile(R"({"2": 1, "3": "1.1", "4": 0, "5": -2, "6": null, "0": 3, "14": 3, "x": 3, "7": 2})"));
    const RatesTable::Answer rates = table.ratesAgainst(2);
    ASSERT_EQ(rates.outcome, RatesTable::Outcome::Listed);
    EXPECT_EQ(rates.rates.keys(), QStringList{QStringLiteral("7")});
    // a currency without a usable rate is not offered
    EXPECT_EQ(table.ratesAgainst(4).outcome, RatesTable::Outcome::NotListed);
}

TEST(RatesTable, NothingWithoutAReadableFileOrListedCurrency)
{
    EXPECT_EQ(
        RatesTable(TestEnvironment::freshFolder() + QStringLiteral("/missing.json")).ratesAgainst(2).outcome,
        RatesTable::Outcome::Unreadable);
    EXPECT_EQ(RatesTable(ratesFile("<html>")).ratesAgainst(2).outcome, RatesTable::Outcome::Unreadable);
    EXPECT_EQ(RatesTable(ratesFile("[1, 2]")).ratesAgainst(2).outcome, RatesTable::Outcome::Unreadable);
    EXPECT_EQ(RatesTable(ratesFile(R"({"3": 1.1})")).ratesAgainst(2).outcome, RatesTable::Outcome::NotListed);
}

TEST(RatesTable, ARateBeyondTheNumbersIsNoAnswer)
{
    // 1e300 / 1e-300 overflows; 1e-300 / 1e300 underflows to 0: neither may be sent as a rate.
    const RatesTable table(ratesFile(R"({"2": 1e-300, "3": 1e300})"));
    EXPECT_EQ(table.ratesAgainst(2).outcome, RatesTable::Outcome::NotFinite);
    EXPECT_EQ(table.ratesAgainst(3).outcome, RatesTable::Outcome::NotFinite);
}

TEST(RatesTable, AMissingOrBrokenFileIsLogged)
{
    QStringList messages;
    static QStringList *sink = nullptr;
    sink = &messages;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &message) { sink->append(message); });
    RatesTable(TestEnvironment::freshFolder() + QStringLiteral("/missing.json")).ratesAgainst(2);
    RatesTable(ratesFile("<html>")).ratesAgainst(2);
    RatesTable(ratesFile(R"({"2": 1e-300, "3": 1e300})")).ratesAgainst(2);
    qInstallMessageHandler(previous);
    ASSERT_EQ(messages.size(), 3);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("missing.json")));
    EXPECT_TRUE(messages[1].contains(QStringLiteral("no JSON object")));
    EXPECT_TRUE(messages[2].contains(QStringLiteral("out of range")));
}
