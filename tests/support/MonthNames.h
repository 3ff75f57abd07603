#pragma once

#include "StrictDateReader.h"

#include <QLocale>
#include <QSet>
#include <QStringList>

#include <algorithm>

// The names a month is written with, and the months a name stands for, read apart from the date
// field's own reader.
namespace MonthNames {

// Every name of a month: the locale's forms, then the English ones; a name that begins with a
// number ("1月") aside, as keys typed read that number first. One holding a number after its letters
// ("M12", "tháng 12") is in.
inline QStringList of(const QLocale &locale, int month)
{
    const QLocale english = QLocale::c();
    QStringList names;
    for (const QLocale::FormatType format : {QLocale::ShortFormat, QLocale::LongFormat})
        names << locale.monthName(month, format) << locale.standaloneMonthName(month, format)
              << english.monthName(month, format);
    names.removeIf([](const QString &name) { return !name.isEmpty() && name.front().isDigit(); });
    names.removeDuplicates();
    return names;
}

// The months a name stands for: the locale's months written so, or else the English ones; none
// for a text that is no month's name.
inline QSet<int> named(const QLocale &locale, const QString &name)
{
    const QString plain = StrictDateReader::plain(name);
    const auto same = [&plain](const QString &written) {
        return !plain.isEmpty() && StrictDateReader::plain(written).compare(plain, Qt::CaseInsensitive) == 0;
    };
    for (const QLocale &source : {locale, QLocale::c()}) {
        QSet<int> months;
        for (int month = 1; month <= 12; ++month) {
            for (const QLocale::FormatType format : {QLocale::ShortFormat, QLocale::LongFormat}) {
                if (same(source.monthName(month, format)) || same(source.standaloneMonthName(month, format)))
                    months.insert(month);
            }
        }
        if (!months.isEmpty())
            return months;
    }
    return {};
}

} // namespace MonthNames
