#include "DateReading.h"

#include <QCoreApplication>

namespace DateReading {

namespace {

using Kind = DateSections::Kind;

QString tr(const char *text)
{
    return QCoreApplication::translate("DateField", text);
}

// The parts of a moment as the sections give them, before they are known to exist.
struct Parts
{
    int year, month, day, hour, minute, second;
    bool pm = false;
    int hour12 = 0; // 0 where the hour is not on a 12-hour clock
};

int monthNamed(const QString &text, const QLocale &locale)
{
    for (int month = 1; month <= 12; ++month) {
        for (QLocale::FormatType format : {QLocale::ShortFormat, QLocale::LongFormat}) {
            if (locale.monthName(month, format).compare(text, Qt::CaseInsensitive) == 0)
                return month;
        }
    }
    return 0;
}

// Takes one section's text into the parts; the reason when it holds no such part.
QString take(const DateSections::Section &section, const QString &text, Parts &parts, const QLocale &locale)
{
    const int number = text.toInt();
    switch (section.kind) {
    case Kind::Day:
        parts.day = number;
        return {};
    case Kind::Month:
        parts.month = number;
        return number >= 1 && number <= 12 ? QString() : tr("there is no month %1").arg(text);
    case Kind::MonthName:
        parts.month = monthNamed(text, locale);
        return parts.month ? QString() : tr("there is no month %1").arg(text);
    case Kind::Year:
        if (text.size() == 3)
            return tr("a year has two or four digits");
        parts.year = text.size() == 4 ? number : parts.year - parts.year % 100 + number;
        return {};
    case Kind::Hour24:
        parts.hour = number;
        return number <= 23 ? QString() : tr("there is no hour %1").arg(text);
    case Kind::Hour12:
        parts.hour12 = number;
        return number >= 1 && number <= 12 ? QString() : tr("there is no hour %1").arg(text);
    case Kind::Minute:
        parts.minute = number;
        return number <= 59 ? QString() : tr("there is no minute %1").arg(text);
    case Kind::Second:
        parts.second = number;
        return number <= 59 ? QString() : tr("there is no second %1").arg(text);
    case Kind::AmPm:
        parts.pm = text.compare(locale.pmText(), Qt::CaseInsensitive) == 0;
        return {};
    }
    return {};
}

} // namespace

Result read(const DateSections &sections, const QStringList &texts, const QDateTime &shown,
            const QLocale &locale)
{
    const QString typed = sections.joined(texts);
    const QDate date = shown.date();
    const QTime time = shown.time();
    Parts parts{date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
    parts.pm = time.hour() >= 12;
    if (sections.showsTime() && !sections.shows(Kind::Second))
        parts.second = 0;
    // The year first: a day is read in its month of its year.
    QList<int> order;
    for (int i = 0; i < sections.count(); ++i)
        order.append(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return sections.at(a).kind == Kind::Year && sections.at(b).kind != Kind::Year;
    });
    for (int i : std::as_const(order)) {
        const QString &text = texts.value(i);
        if (text.isEmpty())
            continue;
        const QString refusal = take(sections.at(i), text, parts, locale);
        if (!refusal.isEmpty()) {
            const bool ofTime = sections.at(i).kind >= Kind::Hour24;
            return {{},
                    (ofTime ? tr("\"%1\" is not a time: %2.") : tr("\"%1\" is not a date: %2."))
                        .arg(typed, refusal)};
        }
    }
    if (parts.hour12)
        parts.hour = parts.hour12 % 12 + (parts.pm ? 12 : 0);
    const QDate first(parts.year, parts.month, 1);
    if (!first.isValid())
        return {{}, tr("\"%1\" is not a date.").arg(typed)};
    if (parts.day < 1 || parts.day > first.daysInMonth()) {
        const QString month =
            locale.standaloneMonthName(parts.month) + QLatin1Char(' ') + QString::number(parts.year);
        return {{}, tr("\"%1\" is not a date: %2 has no day %3.").arg(typed, month).arg(parts.day)};
    }
    const QTime wanted(parts.hour, parts.minute, parts.second, sections.showsTime() ? 0 : time.msec());
    QDateTime moment = shown;
    moment.setDate(QDate(parts.year, parts.month, parts.day));
    moment.setTime(wanted);
    if (!moment.isValid() || moment.time() != wanted)
        return {{}, tr("\"%1\" is not a time: the clocks skip it that day.").arg(typed)};
    return {moment, {}};
}

} // namespace DateReading
