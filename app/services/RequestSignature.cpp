#include "RequestSignature.h"

#include "HMACAlgorithm.h"

namespace RequestSignature {

qint64 hourKey(const QDateTime &moment, const QTimeZone &zone)
{
    const QDateTime local = moment.toTimeZone(zone);
    const QDateTime hourStart(local.date(), QTime(local.time().hour(), 0), zone);
    return hourStart.toSecsSinceEpoch();
}

QString signature(const QString &appKey, const PeriodClock &clock)
{
    const QString key = QString::number(hourKey(clock.now(), clock.timeZone()));
    return hmacWithAlgorithm(appKey, HMACAlgorithm::SHA256, key);
}

} // namespace RequestSignature
