#include "DateSectionFacts.h"

#include <QCoreApplication>

namespace DateSectionFacts {

using Kind = DateSections::Kind;

const Facts &of(Kind kind)
{
    // In the order of DateSections::Kind.
    static const Facts table[] = {
        {2, false, Word::None},      // Day
        {2, false, Word::MonthName}, // Month: its number or its name, shown by its number
        {2, false, Word::MonthName}, // MonthName: its number or its name
        {4, false, Word::None},      // Year
        {2, true, Word::None},       // Hour24
        {2, true, Word::None},       // Hour12
        {2, true, Word::None},       // Minute
        {2, true, Word::None},       // Second
        {0, true, Word::AmPm},       // AmPm
    };
    return table[int(kind)];
}

bool takesDigits(Kind kind, qsizetype count)
{
    if (kind == Kind::Year)
        return count == 2 || count == 4;
    return count >= 1 && count <= of(kind).digits;
}

int yearDigitsAlone(const DateSections &sections, int from, const QString &digits)
{
    const qsizetype count = digits.size();
    if (from < sections.count() && sections.at(from).kind == Kind::Year && count <= 4)
        return 4;
    // The date's digits from there with a two-digit year.
    qsizetype date = 0;
    for (int i = from; i < sections.count(); ++i) {
        if (ofDate(sections.at(i).kind))
            date += 2;
    }
    for (const qsizetype time : {0, 4, 6}) {
        if (count <= date + time)
            return 2;
        if (count <= date + time + 2) {
            const bool seconds = time == 4 && count == date + 6 && sections.shows(Kind::Second);
            const bool noTime = digits.mid(date + 2, 2).toInt() > 23 || digits.mid(date + 4, 2).toInt() > 59;
            return seconds && noTime ? 2 : 4;
        }
    }
    return 4;
}

int nearestYear(int shownYear, int twoDigits)
{
    const int year = shownYear - shownYear % 100 + twoDigits;
    // A calendar has years 1 to 9999: past either end the nearest is the one inside.
    if ((year - shownYear > 50 && year > 100) || year > 9999)
        return year - 100;
    if ((shownYear - year >= 50 && year + 100 <= 9999) || year < 1)
        return year + 100;
    return year;
}

QString nameOf(Kind kind)
{
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("DateField", "day"),     QT_TRANSLATE_NOOP("DateField", "month"),
        QT_TRANSLATE_NOOP("DateField", "month"),   QT_TRANSLATE_NOOP("DateField", "year"),
        QT_TRANSLATE_NOOP("DateField", "hour"),    QT_TRANSLATE_NOOP("DateField", "hour"),
        QT_TRANSLATE_NOOP("DateField", "minute"),  QT_TRANSLATE_NOOP("DateField", "second"),
        QT_TRANSLATE_NOOP("DateField", "AM or PM")};
    return QCoreApplication::translate("DateField", names[int(kind)]);
}

} // namespace DateSectionFacts
