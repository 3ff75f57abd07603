#include "DateReading.h"

#include "DateSectionFacts.h"
#include "DateWords.h"
#include "DayMoments.h"

#include <QCoreApplication>

namespace DateReading {

namespace {

using Kind = DateSections::Kind;

QString tr(const char *text)
{
    return QCoreApplication::translate("DateField", text);
}

QString skippedWhole()
{
    return tr("the clocks skip that whole day");
}

// The parts of a moment as the sections give them, before they are known to exist.
struct Parts
{
    int year, month, day, hour, minute, second;
    bool pm = false;
    int hour12 = 0; // 0 where the hour is not on a 12-hour clock
};

// Takes one section's text into the parts; the reason when it holds no such part.
QString take(const DateSections::Section &section, const QString &text, Parts &parts, const QLocale &locale)
{
    // Digits in any script: typed ASCII or the locale's own.
    const QString digits = DateSections::asciiDigits(text);
    const int number = digits.toInt();
    // Digits alone, two at most: "0005" is no minute either.
    const bool wholly = digits.size() == text.toUcs4().size();
    const bool fits = wholly && digits.size() <= 2;
    switch (section.kind) {
    case Kind::Day:
        parts.day = number;
        return fits ? QString() : tr("there is no day %1").arg(text);
    case Kind::Month:
        parts.month = number;
        return fits && number >= 1 && number <= 12 ? QString() : tr("there is no month %1").arg(text);
    case Kind::MonthName:
        parts.month = digits.isEmpty() ? DateWords::monthNamed(text, locale) : 0;
        return parts.month ? QString() : tr("there is no month %1").arg(text);
    case Kind::Year:
        if (!wholly || !DateSectionFacts::takesDigits(Kind::Year, digits.size()))
            return tr("a year has two or four digits");
        parts.year = digits.size() == 4 ? number : DateSectionFacts::nearestYear(parts.year, number);
        return {};
    case Kind::Hour24:
        parts.hour = number;
        return fits && number <= 23 ? QString() : tr("there is no hour %1").arg(text);
    case Kind::Hour12:
        parts.hour12 = number;
        return fits && number >= 1 && number <= 12 ? QString() : tr("there is no hour %1").arg(text);
    case Kind::Minute:
        parts.minute = number;
        return fits && number <= 59 ? QString() : tr("there is no minute %1").arg(text);
    case Kind::Second:
        parts.second = number;
        return fits && number <= 59 ? QString() : tr("there is no second %1").arg(text);
    case Kind::AmPm:
        parts.pm = text.compare(locale.pmText(), Qt::CaseInsensitive) == 0;
        return {};
    }
    return {};
}

bool ofTime(Kind kind)
{
    return DateSectionFacts::of(kind).ofTime;
}

// A section the user emptied stays empty: nothing fills it from the value shown before.
QString emptied(const DateSections::Section &section)
{
    return tr("it has no %1").arg(DateSectionFacts::nameOf(section.kind));
}

// The sections of the date, the year first: a two-digit year is the one nearest the year shown.
QString takeDate(const DateSections &sections, const QStringList &texts, Parts &parts, const QLocale &locale)
{
    QList<int> order;
    for (int i = 0; i < sections.count(); ++i) {
        if (!ofTime(sections.at(i).kind) && texts.value(i).isEmpty())
            return emptied(sections.at(i));
    }
    for (int i = 0; i < sections.count(); ++i) {
        if (!ofTime(sections.at(i).kind))
            order.insert(sections.at(i).kind == Kind::Year ? 0 : order.size(), i);
    }
    for (const int i : std::as_const(order)) {
        if (const QString refusal = take(sections.at(i), texts.value(i), parts, locale); !refusal.isEmpty())
            return refusal;
    }
    return {};
}

QString dayRefusal(const Parts &parts, const QLocale &locale)
{
    const QDate first(parts.year, parts.month, 1);
    if (!first.isValid())
        return tr("there is no year %1").arg(DateSections::localDigits(QString::number(parts.year), locale));
    if (parts.day >= 1 && parts.day <= first.daysInMonth())
        return {};
    const QString month = locale.standaloneMonthName(parts.month) + QLatin1Char(' ') +
                          DateSections::localDigits(QString::number(parts.year), locale);
    return tr("%1 has no day %2").arg(month, DateSections::localDigits(QString::number(parts.day), locale));
}

QString takeTime(const DateSections &sections, const QStringList &texts, Parts &parts, const QLocale &locale)
{
    for (int i = 0; i < sections.count(); ++i) {
        if (!ofTime(sections.at(i).kind))
            continue;
        if (texts.value(i).isEmpty())
            return emptied(sections.at(i));
        if (const QString refusal = take(sections.at(i), texts.value(i), parts, locale); !refusal.isEmpty())
            return refusal;
    }
    if (parts.hour12)
        parts.hour = parts.hour12 % 12 + (parts.pm ? 12 : 0);
    return {};
}

// The moment the parts name on the clock of `shown`, or why there is none. A day whose midnight the
// clocks skip is a day all the same: a field that shows no time holds its first moment; only a day
// skipped whole, or a typed time skipped, is no moment.
struct Moment
{
    QDateTime moment;
    QString reason;
    bool ofTime = false;
};

Moment momentOf(const Parts &parts, const QDateTime &shown, bool showsTime)
{
    const QDate day(parts.year, parts.month, parts.day);
    const DayMoments days(shown);
    const QDateTime first = days.firstOf(day);
    if (!first.isValid())
        return {{}, skippedWhole(), false};
    if (!showsTime)
        return {first, {}};
    const QTime wanted(parts.hour, parts.minute, parts.second);
    const QDateTime moment = days.exactly(day, wanted);
    if (!moment.isValid())
        return {{}, tr("the clocks skip it that day"), true};
    return {moment, {}};
}

} // namespace

Result refused(const QString &quoted, const QString &reason, bool ofTime)
{
    return {{},
            (ofTime ? tr("\"%1\" is not a time: %2.") : tr("\"%1\" is not a date: %2.")).arg(quoted, reason)};
}

Result refusedAsRead(const QString &shown, const QString &reason, bool ofTime)
{
    return {{},
            (ofTime ? tr("The field's text \"%1\" is not a time: %2.")
                    : tr("The field's text \"%1\" is not a date: %2."))
                .arg(shown, reason)};
}

Result refusedSkippedDay(const QString &shown)
{
    return refusedAsRead(shown, skippedWhole(), false);
}

Result read(const DateSections &sections, const QStringList &texts, const QDateTime &shown,
            const QLocale &locale, const QString &quoted)
{
    const auto refuse = [&](const QString &reason, bool ofTime) {
        return quoted.isEmpty() ? refusedAsRead(sections.joined(texts), reason, ofTime)
                                : refused(quoted, reason, ofTime);
    };
    const QDate date = shown.date();
    const QTime time = shown.time();
    Parts parts{date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
    parts.pm = time.hour() >= 12;
    if (sections.showsTime() && !sections.shows(Kind::Second))
        parts.second = 0;
    // As the date is written: its parts, then the day in its month, then the time.
    QString refusal = takeDate(sections, texts, parts, locale);
    if (refusal.isEmpty())
        refusal = dayRefusal(parts, locale);
    if (!refusal.isEmpty())
        return refuse(refusal, false);
    refusal = takeTime(sections, texts, parts, locale);
    if (!refusal.isEmpty())
        return refuse(refusal, true);
    const Moment moment = momentOf(parts, shown, sections.showsTime());
    if (!moment.moment.isValid())
        return refuse(moment.reason, moment.ofTime);
    return {moment.moment, {}};
}

} // namespace DateReading
