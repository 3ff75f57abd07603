#pragma once

#include "PeriodClock.h"

#include <optional>

class Connector;

// The instant the closed months end: documents dated before it are refused, to the last
// second of the month. A closing dates its stock snapshot at the instant the month ended where
// it was closed, and that instant stays the end in whatever zone the program runs later. A mark
// without its snapshot (left by a closing that wrote none) ends at 00:00 of the month after it
// in the clock's zone.
class ClosedMonthEnd
{
public:
    // 0 when no month is closed; nothing when the snapshots cannot be read.
    static std::optional<qint64> instant(Connector &connector, qint64 mark,
                                         const PeriodClock &clock = PeriodClock::system());
};
