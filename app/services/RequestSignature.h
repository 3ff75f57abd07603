#pragma once

#include "PeriodClock.h"

#include <QString>

// The signature every request to the program's web service carries: HMAC-SHA256 of the
// application key, keyed by the start of the current local hour in whole seconds since 1970.
// It is computed afresh for each request; neither the key nor the signature is ever logged.
namespace RequestSignature {

// Start of the hour of `moment` in `zone` (Gregorian calendar), whole seconds since 1970.
qint64 hourKey(const QDateTime &moment, const ClockZone &zone);

// 64 lowercase hexadecimal digits for the clock's present hour.
QString signature(const QString &appKey, const PeriodClock &clock = PeriodClock::system());

} // namespace RequestSignature
