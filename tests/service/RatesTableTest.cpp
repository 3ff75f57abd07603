#include "RatesTable.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QFile>

#include <cstdio>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

QString ratesFile(const QByteArray &content)
{
    const QString path = TestEnvironment::freshFolder() + QStringLiteral("/rates.json");
    EXPECT_TRUE(TestFiles::write(path, content));
    return path;
}

// The warnings logged while it lives.
class CapturedWarnings
{
public:
    CapturedWarnings()
    {
        sink = &m_messages;
        m_previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &message) { sink->append(message); });
    }
    ~CapturedWarnings() { qInstallMessageHandler(m_previous); }
    const QStringList &messages() const { return m_messages; }

private:
    static inline QStringList *sink = nullptr;
    QStringList m_messages;
    QtMessageHandler m_previous;
};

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
    {
        const CapturedWarnings warnings;
        RatesTable(TestEnvironment::freshFolder() + QStringLiteral("/missing.json")).ratesAgainst(2);
        RatesTable(ratesFile("<html>")).ratesAgainst(2);
        RatesTable(ratesFile(R"({"2": 1e-300, "3": 1e300})")).ratesAgainst(2);
        messages = warnings.messages();
    }
    ASSERT_EQ(messages.size(), 3);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("missing.json")));
    EXPECT_TRUE(messages[1].contains(QStringLiteral("no JSON object")));
    EXPECT_TRUE(messages[2].contains(QStringLiteral("out of range")));
}

TEST(RatesTable, ReadsTheFileAgainOnlyWhenItChanges)
{
    const QString path = ratesFile(R"({"2": 1, "3": 1.25})");
    const RatesTable table(path);
    EXPECT_DOUBLE_EQ(table.ratesAgainst(2).rates.value(QStringLiteral("3")).toDouble(), 1.25);
    // Rewritten in place with another size, then replaced by a new file of the same size.
    ASSERT_TRUE(TestFiles::write(path, R"({"2": 1, "3": 1.5})"));
    EXPECT_DOUBLE_EQ(table.ratesAgainst(2).rates.value(QStringLiteral("3")).toDouble(), 1.5);
    const QString next = path + QStringLiteral(".new");
    ASSERT_TRUE(TestFiles::write(next, R"({"2": 1, "3": 1.7})"));
    ASSERT_EQ(std::rename(QFile::encodeName(next).constData(), QFile::encodeName(path).constData()), 0);
    EXPECT_DOUBLE_EQ(table.ratesAgainst(2).rates.value(QStringLiteral("3")).toDouble(), 1.7);
}

TEST(RatesTable, RefusesAnythingButARegularFileOfSaneSizeAndSaysWhy)
{
    const CapturedWarnings warnings;
    const QString fifo = TestEnvironment::freshFolder() + QStringLiteral("/rates.fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Opening a FIFO to read would wait for a writer that never comes.
    const RatesTable pipe(fifo);
    EXPECT_EQ(pipe.ratesAgainst(2).outcome, RatesTable::Outcome::Unreadable);
    EXPECT_EQ(pipe.ratesAgainst(2).outcome, RatesTable::Outcome::Unreadable);
    QByteArray huge = R"({"2": 1, "3": 1.25, "pad": ")";
    huge += QByteArray(RatesTable::maxFileBytes, 'x') + "\"}";
    EXPECT_EQ(RatesTable(ratesFile(huge)).ratesAgainst(2).outcome, RatesTable::Outcome::Unreadable);
    // One line per problem, not one per request.
    const QStringList &messages = warnings.messages();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("not a regular file")));
    EXPECT_TRUE(messages[1].contains(QStringLiteral("larger than")));
}
