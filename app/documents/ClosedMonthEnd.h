#pragma once

#include "PeriodClock.h"

#include <optional>

class Connector;

// The last second of the closed months. A closing dates its stock snapshot at the instant the
// month ended where it was closed, and that instant stays the end in whatever zone the program
// runs later: the closed months end one second before the snapshot that goes with the mark.
// A mark without its snapshot (left by a closing that wrote none) ends at the last second of
// its month in the clock's zone.
class ClosedMonthEnd
{
public:
    // 0 when no month is closed; nothing when the snapshots cannot be read.
    static std::optional<qint64> lastSecond(Connector &connector, qint64 mark,
                                            const PeriodClock &clock = PeriodClock::system());
};
