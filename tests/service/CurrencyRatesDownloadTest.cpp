#include "CurrencyRatesDownload.h"
#include "Constants.h"
#include "NotificationCount.h"
#include "RatesProject.h"

#include <gtest/gtest.h>

namespace {

// 2026-12-19 15:00:00 UTC
const FixedPeriodClock answerClock(QDateTime::fromSecsSinceEpoch(1797692400, QTimeZone::utc()),
                                   QTimeZone::utc());

QList<double> ratesWith(std::initializer_list<std::pair<int, double>> changes)
{
    QList<double> rates(13, 1.0);
    for (const auto &[row, rate] : changes)
        rates[row - 1] = rate;
    return rates;
}

} // namespace

TEST(CurrencyRatesDownload, AppliedAnswersStoreRatesStampAndNotifyOnce)
{
    struct Case
    {
        const char *name;
        qint64 defaultCurrency;
        QByteArray body;
        QList<double> rates;
    };
    const Case cases[] = {
        {"one rate", 2, R"({"3": 1.0857})", ratesWith({{3, 1.0857}})},
        {"rounded to four places", 2, R"({"3": 0.123456, "4": 0.00015})",
         ratesWith({{3, 0.1235}, {4, 0.0002}})},
        {"the default currency's own row is not read", 2, R"({"2": 5})", ratesWith({})},
        {"unknown currency", 2, R"({"99": 5})", ratesWith({})},
        {"a rate written as text", 2, R"({"3": "1.08", "4": 1.2712})", ratesWith({{4, 1.2712}})},
        {"no default currency: USD is not left out", 0, R"({"2": 0.5})", ratesWith({{2, 0.5}})},
        {"rates of 0, below 0 or rounding to 0 are skipped", 2,
         R"({"3": 0, "4": -1.5, "5": 0.00004, "6": 2})", ratesWith({{6, 2}})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RatesProject project(c.defaultCurrency);
        ASSERT_TRUE(project.isReady());
        NotificationCount notices(CurrencyUpdatedNotification);
        EXPECT_TRUE(CurrencyRatesDownload::ratesReceived(project.connector(), c.defaultCurrency, c.body,
                                                         answerClock));
        EXPECT_EQ(project.rates(), c.rates);
        EXPECT_EQ(project.params()->lastCurrencyUpdate(), 1797692400);
        EXPECT_EQ(project.params()->companyName(), QStringLiteral("Trading House"));
        EXPECT_EQ(notices.count(), 1);
    }
}

TEST(CurrencyRatesDownload, OtherAnswersChangeNothing)
{
    const QByteArray bodies[] = {"{}", R"([{"3": 1.1}])", "<html><body>502 Bad Gateway</body></html>", "",
                                 R"("3")"};
    RatesProject project(2);
    ASSERT_TRUE(project.isReady());
    NotificationCount notices(CurrencyUpdatedNotification);
    for (const QByteArray &body : bodies)
        EXPECT_FALSE(CurrencyRatesDownload::ratesReceived(project.connector(), 2, body, answerClock))
            << body.data();
    EXPECT_EQ(project.rates(), ratesWith({}));
    EXPECT_EQ(project.params()->lastCurrencyUpdate(), 0);
    EXPECT_EQ(notices.count(), 0);
}

TEST(CurrencyRatesDownload, RatesForAFormerDefaultCurrencyAreDropped)
{
    RatesProject project(3); // the default currency changed from 2 to 3 while the request ran
    ASSERT_TRUE(project.isReady());
    NotificationCount notices(CurrencyUpdatedNotification);
    EXPECT_FALSE(CurrencyRatesDownload::ratesReceived(project.connector(), 2, R"({"4": 1.3})", answerClock));
    EXPECT_EQ(project.rates(), ratesWith({}));
    EXPECT_EQ(notices.count(), 0);
}

TEST(CurrencyRatesDownload, AddressAsksForTheDefaultCurrencyOrUsd)
{
    const QString signature(64, u'f');
    const WebServiceClient::Call call{QStringLiteral("http://127.0.0.1:8765"), signature};
    EXPECT_EQ(CurrencyRatesDownload::ratesAddress(call, 5).toString(),
              QStringLiteral("http://127.0.0.1:8765/rates/?currency=5&appkey=") + signature);
    EXPECT_EQ(CurrencyRatesDownload::ratesAddress(call, 0).toString(),
              QStringLiteral("http://127.0.0.1:8765/rates/?currency=2&appkey=") + signature);
    EXPECT_EQ(CurrencyRatesDownload::ratesAddress(call, 14).toString(),
              QStringLiteral("http://127.0.0.1:8765/rates/?currency=2&appkey=") + signature);
}
