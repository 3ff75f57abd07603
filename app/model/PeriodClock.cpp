#include "PeriodClock.h"

QDateTime PeriodClock::now() const
{
    return QDateTime::currentDateTime();
}

namespace {

// Qt reads TZ as a zone name only; the C library also takes a zone file's path (with or without
// a leading ':') and reads a name it cannot find as UTC. Qt's local time follows the C library.
QTimeZone zoneOfTheCLibrary()
{
    // A file of the zone folder is the zone of its name there, daylight saving and all.
    static const QByteArray folder = QByteArrayLiteral("/zoneinfo/");
    const QByteArray path = QTimeZone::systemTimeZoneId();
    const qsizetype inFolder = path.lastIndexOf(folder);
    if (inFolder >= 0) {
        const QByteArray name = path.mid(inFolder + folder.size());
        if (QTimeZone::isTimeZoneIdAvailable(name))
            return QTimeZone(name);
    }
    return QTimeZone(QDateTime::currentDateTime().offsetFromUtc());
}

} // namespace

QTimeZone PeriodClock::timeZone() const
{
    const QTimeZone system = QTimeZone::systemTimeZone();
    return system.isValid() ? system : zoneOfTheCLibrary();
}

QLocale PeriodClock::locale() const
{
    return QLocale::system();
}

const PeriodClock &PeriodClock::system()
{
    static const PeriodClock clock;
    return clock;
}

FixedPeriodClock::FixedPeriodClock(const QDateTime &now, const QTimeZone &zone, const QLocale &locale)
    : m_now(now), m_zone(zone), m_locale(locale)
{}
