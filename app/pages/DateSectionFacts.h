#pragma once

#include "DateSections.h"

#include <QString>

// What each kind of date section takes when typed, pasted or read: one table for every reader of a
// date field's text, so that the digits a section takes, whether it is of the date or of the time
// and how its word is matched are decided in one place.
namespace DateSectionFacts {

enum class Word { None, MonthName, AmPm };

struct Facts
{
    // The most digits a number typed into it has: two, a year four (or two).
    int digits;
    bool ofTime;
    Word word;
};

const Facts &of(DateSections::Kind kind);

inline bool ofDate(DateSections::Kind kind)
{
    return !of(kind).ofTime && kind != DateSections::Kind::AmPm;
}
inline bool isHour(DateSections::Kind kind)
{
    return kind == DateSections::Kind::Hour24 || kind == DateSections::Kind::Hour12;
}
// A number of that many digits is one the section holds: a year of two or four, any other of one
// or two; the AM/PM word holds none.
bool takesDigits(DateSections::Kind kind, qsizetype count);

// How many digits the year takes of digits alone (ASCII) typed from a section (`from`, the first
// for a whole date), by their count: a date with a two-digit year, one with a four-digit year, the
// same with the hour and minute, then with the seconds too (from the first section: 6 and 10 have
// two, 8, 12 and 14 four); typed on the year itself, up to four are the year's. Where seconds show,
// twelve are a two-digit year with the time and its seconds where a four-digit year leaves no time.
int yearDigitsAlone(const DateSections &sections, int from, const QString &digits);

// The year a two-digit year stands for: the one nearest the year shown (26 over 1998 is 2026, 99
// over 2026 is 1999); half a century ahead is still ahead.
int nearestYear(int shownYear, int twoDigits);

// What a section is called in a refusal ("it has no month").
QString nameOf(DateSections::Kind kind);

} // namespace DateSectionFacts
