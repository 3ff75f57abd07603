#include "SignatureCheck.h"
#include "RequestSignature.h"

#include <gtest/gtest.h>

namespace {

// 2026-12-19 15:00:00 UTC
constexpr qint64 aWholeUtcHour = 1797692400;
const QString appKey = QStringLiteral("service-test-key");

QByteArray clientSignature(qint64 now, const QTimeZone &zone, const QString &key = appKey)
{
    return RequestSignature::signature(key, FixedPeriodClock(QDateTime::fromSecsSinceEpoch(now, zone), zone))
        .toLatin1();
}

} // namespace

TEST(SignatureCheck, ZonesInUseStartTheirHoursOnTheHourHalfAndQuarter)
{
    const QList<int> residues =
        SignatureCheck::hourStartResiduesInUse(QDateTime::fromSecsSinceEpoch(aWholeUtcHour));
    EXPECT_TRUE(residues.contains(0));
    EXPECT_TRUE(residues.contains(1800)); // UTC+05:30, UTC-03:30
    EXPECT_TRUE(residues.contains(900));  // UTC+05:45, UTC+12:45
}

TEST(SignatureCheck, AcceptsThisHourAndThePreviousOneInEveryZone)
{
    const SignatureCheck check(appKey.toUtf8(), SignatureCheck::hourStartResiduesInUse());
    const char *zones[] = {
        "UTC", "America/New_York", "Asia/Kolkata", "Asia/Kathmandu", "America/St_Johns", "Pacific/Chatham"};
    for (const char *zoneId : zones) {
        const QTimeZone zone(zoneId);
        for (const qint64 signedAt : {aWholeUtcHour, aWholeUtcHour + 1799, aWholeUtcHour + 2700}) {
            SCOPED_TRACE(std::string(zoneId) + " " + std::to_string(signedAt));
            const QByteArray signature = clientSignature(signedAt, zone);
            EXPECT_TRUE(check.accepts(signature, signedAt));
            EXPECT_TRUE(check.accepts(signature, signedAt + 3600));      // arrived in the next local hour
            EXPECT_FALSE(check.accepts(signature, signedAt + 2 * 3600)); // two hours stale
        }
    }
}

TEST(SignatureCheck, RefusesOtherKeysZonesAndForms)
{
    const SignatureCheck check(appKey.toUtf8(), {0});
    const QTimeZone utc = QTimeZone::utc();
    const QByteArray good = clientSignature(aWholeUtcHour + 10, utc);
    ASSERT_TRUE(check.accepts(good, aWholeUtcHour + 10));
    EXPECT_FALSE(check.accepts(clientSignature(aWholeUtcHour + 10, utc, QStringLiteral("other-key")),
                               aWholeUtcHour + 10));
    // Only whole-hour zones configured: a half-hour zone's signature is not recognised.
    EXPECT_FALSE(
        check.accepts(clientSignature(aWholeUtcHour + 10, QTimeZone("Asia/Kolkata")), aWholeUtcHour + 10));
    EXPECT_FALSE(check.accepts(good.toUpper(), aWholeUtcHour + 10));
    EXPECT_FALSE(check.accepts(good.left(63), aWholeUtcHour + 10));
    EXPECT_FALSE(check.accepts(QByteArray(), aWholeUtcHour + 10));
    // Signed for the next hour (a client clock ahead) is not this hour's.
    EXPECT_FALSE(check.accepts(clientSignature(aWholeUtcHour + 3600, utc), aWholeUtcHour + 10));
}
