#include "TarvikService.h"
#include "LoopbackExchange.h"
#include "RequestSignature.h"
#include "StreamedUpload.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

const QString appKey = QStringLiteral("service-test-key");

class TarvikServiceTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const QString folder = TestEnvironment::freshFolder();
        ServiceConfig config;
        config.port = 0;
        config.appKey = appKey.toUtf8();
        config.latestVersion = QStringLiteral("1.3");
        config.ratesFile = folder + QStringLiteral("/rates.json");
        config.crashFolder = folder + QStringLiteral("/crash-logs");
        QFile rates(config.ratesFile);
        rates.open(QIODevice::WriteOnly);
        rates.write(R"({"2": 1, "3": 1.25})");
        m_crashFolder = config.crashFolder;
        m_ratesFile = config.ratesFile;
        m_service = std::make_unique<TarvikService>(config);
        m_port = m_service->start();
        ASSERT_NE(m_port, 0);
    }

    QUrl url(const QString &pathAndQuery) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(pathAndQuery));
    }

    static QString signature(const QString &key = appKey) { return RequestSignature::signature(key); }

    QStringList storedLogs() const { return QDir(m_crashFolder).entryList(QDir::Files); }

    std::unique_ptr<TarvikService> m_service;
    QString m_crashFolder;
    QString m_ratesFile;
    quint16 m_port = 0;
};

} // namespace

TEST_F(TarvikServiceTest, AnswersRatesAndVersionToSignedRequests)
{
    const LoopbackAnswer rates =
        exchange("GET", url(QStringLiteral("/rates/?currency=3&appkey=") + signature()));
    EXPECT_EQ(rates.status, 200);
    EXPECT_EQ(QJsonDocument::fromJson(rates.body).object(), (QJsonObject{{QStringLiteral("2"), 0.8}}));

    const LoopbackAnswer version = exchange(
        "GET", url(QStringLiteral("/get_version/?app_key=%1&platform=1&locale=en_US").arg(signature())));
    EXPECT_EQ(version.status, 200);
    EXPECT_EQ(QJsonDocument::fromJson(version.body).object(),
              (QJsonObject{{QStringLiteral("version"), QStringLiteral("1.3")}}));

    EXPECT_EQ(exchange("GET", url(QStringLiteral("/rates/?currency=7&appkey=") + signature())).status, 404);
}

TEST_F(TarvikServiceTest, RefusesUnsignedRequestsWith403AndNoJson)
{
    const QString wrong = signature(QStringLiteral("another-key"));
    const LoopbackAnswer answers[] = {
        exchange("GET", url(QStringLiteral("/rates/?currency=3&appkey=") + wrong)),
        exchange("GET", url(QStringLiteral("/rates/?currency=3"))),
        exchange("GET", url(QStringLiteral("/rates/?currency=3&app_key=") + signature())),
        exchange("GET", url(QStringLiteral("/get_version/?app_key=%1&platform=1&locale=en_US").arg(wrong))),
        exchange("POST", url(QStringLiteral("/write_bug_report/")),
                 (QStringLiteral("app_key=") + wrong + QStringLiteral("&description=log")).toUtf8()),
        exchange("POST", url(QStringLiteral("/write_bug_report/")), "description=log"),
    };
    for (const LoopbackAnswer &answer : answers) {
        EXPECT_EQ(answer.status, 403);
        EXPECT_FALSE(QJsonDocument::fromJson(answer.body).isObject());
    }
    EXPECT_TRUE(storedLogs().isEmpty());
}

TEST_F(TarvikServiceTest, StoresASignedCrashLogAsItCame)
{
    const QByteArray description = "Process: Tarvik One<br>a=1&b=2+3<br>";
    const LoopbackAnswer answer = exchange(
        "POST", url(QStringLiteral("/write_bug_report/")),
        (QStringLiteral("app_key=") + signature() + QStringLiteral("&description=")).toUtf8() + description);
    EXPECT_EQ(answer.status, 200);
    const QStringList logs = storedLogs();
    ASSERT_EQ(logs.size(), 1);
    QFile stored(m_crashFolder + QLatin1Char('/') + logs.first());
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), description);
}

TEST_F(TarvikServiceTest, AnswersOtherPathsAndMethodsWithoutServing)
{
    EXPECT_EQ(exchange("GET", url(QStringLiteral("/other/"))).status, 404);
    EXPECT_EQ(exchange("POST", url(QStringLiteral("/rates/?currency=3&appkey=") + signature())).status, 405);
    EXPECT_EQ(exchange("GET", url(QStringLiteral("/write_bug_report/"))).status, 405);
}

TEST_F(TarvikServiceTest, RefusesAnOversizedUploadBeforeReadingIt)
{
    constexpr qint64 gigabyte = 1024LL * 1024 * 1024;
    const QByteArray head = "POST /write_bug_report/ HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " +
                            QByteArray::number(gigabyte) + "\r\n\r\n";
    const StreamedUpload upload = StreamedUpload::send(m_port, head, gigabyte);
    EXPECT_TRUE(upload.answer.startsWith("HTTP/1.1 413")) << upload.answer.left(80).toStdString();
    EXPECT_LT(upload.peakGrowthBytes, 100LL * 1024 * 1024);
    EXPECT_LT(upload.bodyBytesSent, gigabyte);
    EXPECT_TRUE(storedLogs().isEmpty());
}

TEST_F(TarvikServiceTest, RefusesRequestsItCannotJudgeBeforeTheirBody)
{
    const auto answerTo = [this](const QByteArray &head) {
        return StreamedUpload::send(m_port, head, 0).answer.left(12);
    };
    EXPECT_EQ(answerTo("POST /write_bug_report/ HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n"),
              "HTTP/1.1 411");
    EXPECT_EQ(answerTo("GET /rates/ HTTP/1.1\r\nX-Filler: " + QByteArray(20000, 'a') + "\r\n\r\n"),
              "HTTP/1.1 431");
    EXPECT_EQ(answerTo("GET rates HTTP/1.1\r\n\r\n"), "HTTP/1.1 400");
    EXPECT_EQ(answerTo("POST /write_bug_report/ HTTP/1.1\r\nContent-Length: 5\r\nContent-Length: 6\r\n\r\n"),
              "HTTP/1.1 400");
}

TEST_F(TarvikServiceTest, RefusesAnEmptyCrashLog)
{
    const LoopbackAnswer answer =
        exchange("POST", url(QStringLiteral("/write_bug_report/")),
                 (QStringLiteral("app_key=") + signature() + QStringLiteral("&description=")).toUtf8());
    EXPECT_EQ(answer.status, 400);
    EXPECT_TRUE(storedLogs().isEmpty());
}

TEST_F(TarvikServiceTest, AnswersRatesItCannotComputeWithAnError)
{
    const auto statusFor = [this](const QByteArray &file) {
        QFile rates(m_ratesFile);
        rates.open(QIODevice::WriteOnly | QIODevice::Truncate);
        rates.write(file);
        rates.close();
        const LoopbackAnswer answer =
            exchange("GET", url(QStringLiteral("/rates/?currency=2&appkey=") + signature()));
        EXPECT_FALSE(QJsonDocument::fromJson(answer.body).isObject());
        return answer.status;
    };
    EXPECT_EQ(statusFor(R"({"2": 1e-300, "3": 1e300})"), 500);
    EXPECT_EQ(statusFor("{broken"), 503);
    QFile::remove(m_ratesFile);
    EXPECT_EQ(exchange("GET", url(QStringLiteral("/rates/?currency=2&appkey=") + signature())).status, 503);
}
