#pragma once

#include <QDate>

#include <ctime>

// The C library's own answers about local time, to hold the program's against.
namespace CLibraryTime {

inline std::tm wallTime(qint64 seconds)
{
    const std::time_t moment = seconds;
    std::tm wall{};
    localtime_r(&moment, &wall);
    return wall;
}

inline QDate day(qint64 seconds)
{
    const std::tm wall = wallTime(seconds);
    return QDate(wall.tm_year + 1900, wall.tm_mon + 1, wall.tm_mday);
}

// The moment the wall clock shows the time on the day, daylight saving as the C library has it.
inline qint64 at(const QDate &day, int hour = 0, int minute = 0)
{
    std::tm wall{};
    wall.tm_year = day.year() - 1900;
    wall.tm_mon = day.month() - 1;
    wall.tm_mday = day.day();
    wall.tm_hour = hour;
    wall.tm_min = minute;
    wall.tm_isdst = -1;
    return std::mktime(&wall);
}

} // namespace CLibraryTime
