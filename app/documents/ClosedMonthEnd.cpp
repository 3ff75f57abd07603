#include "ClosedMonthEnd.h"

#include "Period.h"

#include <Connector.h>

namespace {

// Midnight of one date in two zones lies at most this far apart (UTC-12 to UTC+14).
constexpr qint64 widestZoneGap = 26 * 3600;

} // namespace

std::optional<qint64> ClosedMonthEnd::instant(Connector &connector, qint64 mark, const PeriodClock &clock)
{
    const qint64 lastSecondHere = Period::timeIntervalFromInt(mark, clock);
    if (lastSecondHere == 0)
        return 0;
    const qint64 endHere = lastSecondHere + 1;
    std::optional<qint64> snapshot;
    const bool read = connector.selectRows(
        QStringLiteral("SELECT MAX(date) FROM stock_history WHERE date BETWEEN ? AND ?"),
        {endHere - widestZoneGap, endHere + widestZoneGap}, [&snapshot](const SqlRow &row) {
            if (!row.isNull(0))
                snapshot = row.integer(0);
        });
    if (!read)
        return std::nullopt;
    return snapshot.value_or(endHere);
}
