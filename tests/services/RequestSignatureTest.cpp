#include "RequestSignature.h"
#include "HMACAlgorithm.h"

#include <gtest/gtest.h>

namespace {

// 2026-12-19 15:00:00 UTC
constexpr qint64 aWholeUtcHour = 1797692400;

QDateTime at(qint64 secondsSince1970)
{
    return QDateTime::fromSecsSinceEpoch(secondsSince1970, QTimeZone::utc());
}

// The hour key worked out by hand for a zone of a fixed offset.
qint64 expectedHourKey(qint64 now, int offsetSeconds)
{
    const qint64 local = now + offsetSeconds;
    return local - local % 3600 - offsetSeconds;
}

QString signatureAt(qint64 now, const QTimeZone &zone, const QString &appKey = QStringLiteral("app-key"))
{
    return RequestSignature::signature(appKey, FixedPeriodClock(at(now), zone));
}

} // namespace

TEST(RequestSignature, IsTheHmacOfTheKeyUnderTheLocalHourStart)
{
    const QTimeZone utc = QTimeZone::utc();
    EXPECT_EQ(signatureAt(aWholeUtcHour + 1234, utc, QStringLiteral("tarvik-development-key")),
              QStringLiteral("95a75fb9c128e96a540a3b34237011e7c09ae1640e4e2256db417bda42af126b"));
}

TEST(RequestSignature, StaysWithinTheLocalHourAndChangesOnTheHour)
{
    const QTimeZone zone(QTimeZone(3600)); // local 16:00 at aWholeUtcHour
    const QString atStart = signatureAt(aWholeUtcHour, zone);
    EXPECT_EQ(signatureAt(aWholeUtcHour + 3599, zone), atStart);
    EXPECT_NE(signatureAt(aWholeUtcHour + 3600, zone), atStart);
    EXPECT_NE(signatureAt(aWholeUtcHour - 1, zone), atStart);
    EXPECT_EQ(atStart.size(), 64);
}

TEST(RequestSignature, HourKeyFollowsTheZoneOffset)
{
    struct Case
    {
        const char *zoneId;
        int offsetSeconds; // at aWholeUtcHour (December: no daylight saving in these zones)
    };
    const Case cases[] = {
        {"UTC", 0},
        {"Europe/Berlin", 3600},
        {"America/New_York", -5 * 3600},
        {"Asia/Kolkata", 19800},
        {"Asia/Kathmandu", 20700},
        {"America/St_Johns", -12600},
    };
    const qint64 moments[] = {aWholeUtcHour,        aWholeUtcHour + 899,  aWholeUtcHour + 900,
                              aWholeUtcHour + 1799, aWholeUtcHour + 1800, aWholeUtcHour + 2700,
                              aWholeUtcHour + 3599};
    for (const Case &c : cases) {
        const QTimeZone zone(c.zoneId);
        ASSERT_TRUE(zone.isValid()) << c.zoneId;
        for (const qint64 now : moments) {
            SCOPED_TRACE(std::string(c.zoneId) + " " + std::to_string(now));
            const qint64 key = RequestSignature::hourKey(at(now), zone);
            EXPECT_EQ(key, expectedHourKey(now, c.offsetSeconds));
            EXPECT_EQ(signatureAt(now, zone), hmacWithAlgorithm(QStringLiteral("app-key"),
                                                                HMACAlgorithm::SHA256, QString::number(key)));
        }
    }
    // Half and three-quarter hour zones: the local hour starts 30 or 15 minutes past a UTC hour.
    EXPECT_EQ(RequestSignature::hourKey(at(aWholeUtcHour), QTimeZone("Asia/Kolkata")) % 3600, 1800);
    EXPECT_EQ(RequestSignature::hourKey(at(aWholeUtcHour), QTimeZone("Asia/Kathmandu")) % 3600, 900);
    EXPECT_EQ(RequestSignature::hourKey(at(aWholeUtcHour + 1234), QTimeZone::utc()), aWholeUtcHour);
}

TEST(RequestSignature, EmptyApplicationKeyStillSigns)
{
    EXPECT_EQ(signatureAt(aWholeUtcHour, QTimeZone::utc(), QString()).size(), 64);
}
