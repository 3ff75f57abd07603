#include "VersionCheck.h"
#include "Constants.h"
#include "NotificationCenter.h"
#include "WebServiceClient.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// How many version notices the action led to.
int noticesDuring(const std::function<void()> &action)
{
    int count = 0;
    const Subscription notices = NotificationCenter::defaultCenter().observe(
        HasNewVersionNotification, [&count](const Notification &) { ++count; });
    action();
    return count;
}

QByteArray versionBody(const char *version)
{
    return QByteArray(R"({"version": ")") + version + R"(", "other": 5})";
}

class SettingsOverride
{
public:
    explicit SettingsOverride(const QVariantMap &list)
    {
        WebServiceClient::setSettingsSource([list] { return list; });
    }
    ~SettingsOverride() { WebServiceClient::setSettingsSource({}); }
};

} // namespace

TEST(VersionCheck, NoticesOnlyAHigherVersionAsA32BitFloat)
{
    const char *newer[] = {"1.3", "1.21", "2", "1.2000002", " 1.3", "1.3beta"};
    const char *notNewer[] = {"1.2", "1.1", "1.10", "1.2.1", "1.2000001", "v1.3", "", "-2", "."};
    for (const char *version : newer)
        EXPECT_EQ(
            noticesDuring([version] { EXPECT_TRUE(VersionCheck::versionReceived(versionBody(version))); }), 1)
            << version;
    for (const char *version : notNewer)
        EXPECT_EQ(
            noticesDuring([version] { EXPECT_FALSE(VersionCheck::versionReceived(versionBody(version))); }),
            0)
            << version;
}

TEST(VersionCheck, IgnoresAnswersWithoutAVersionText)
{
    const QByteArray bodies[] = {R"({"version": 1.3})", R"(["1.3"])", R"("1.3")",
                                 "<html>1.3</html>",    "",           R"({"latest": "1.3"})"};
    for (const QByteArray &body : bodies)
        EXPECT_EQ(noticesDuring([&body] { EXPECT_FALSE(VersionCheck::versionReceived(body)); }), 0)
            << body.constData();
}

TEST(VersionCheck, LeadingFloatReadsTheNumberAtTheStart)
{
    EXPECT_FLOAT_EQ(VersionCheck::leadingFloat(QStringLiteral("  -1.5x")), -1.5f);
    EXPECT_FLOAT_EQ(VersionCheck::leadingFloat(QStringLiteral("+.5")), 0.5f);
    EXPECT_FLOAT_EQ(VersionCheck::leadingFloat(QStringLiteral("1e3")), 1.0f);
    EXPECT_FLOAT_EQ(VersionCheck::leadingFloat(QStringLiteral("abc")), 0.0f);
    EXPECT_EQ(VersionCheck::leadingFloat(QStringLiteral("1.2000001")),
              VersionCheck::leadingFloat(applicationVersion));
}

TEST(VersionCheck, AddressCarriesSignaturePlatformAndLocale)
{
    const WebServiceClient::Call call{QStringLiteral("http://127.0.0.1:8765"), QString(64, u'a')};
    EXPECT_EQ(VersionCheck::versionAddress(call, QStringLiteral("en_US")).toString(),
              QStringLiteral("http://127.0.0.1:8765/get_version/?app_key=") + QString(64, u'a') +
                  QStringLiteral("&platform=1&locale=en_US"));
}

TEST(VersionCheck, SendsNothingWithABrokenSettingsList)
{
    const QVariantMap broken[] = {
        {},
        {{QStringLiteral("server"), QStringLiteral("http://127.0.0.1:8765")}},
        {{QStringLiteral("app_key"), QStringLiteral("k")}},
        {{QStringLiteral("app_key"), QStringLiteral("k")},
         {QStringLiteral("server"), QStringLiteral("no address")}},
        {{QStringLiteral("app_key"), QStringLiteral("k")},
         {QStringLiteral("server"), QStringLiteral("file:///tmp")}},
        {{QStringLiteral("app_key"), 5}, {QStringLiteral("server"), QStringLiteral("http://127.0.0.1:8765")}},
    };
    for (const QVariantMap &list : broken) {
        SettingsOverride settings(list);
        EXPECT_FALSE(VersionCheck::checkUpdate());
    }
    EXPECT_EQ(WebServiceClient::pendingRequests(), 0);
}
