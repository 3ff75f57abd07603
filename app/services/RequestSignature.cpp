#include "RequestSignature.h"

#include "HMACAlgorithm.h"

namespace RequestSignature {

qint64 hourKey(const QDateTime &moment, const ClockZone &zone)
{
    const QDateTime local = zone.wallTime(moment);
    return zone.at(local.date(), QTime(local.time().hour(), 0)).toSecsSinceEpoch();
}

QString signature(const QString &appKey, const PeriodClock &clock)
{
    const QString key = QString::number(hourKey(clock.now(), clock.timeZone()));
    return hmacWithAlgorithm(appKey, HMACAlgorithm::SHA256, key);
}

} // namespace RequestSignature
