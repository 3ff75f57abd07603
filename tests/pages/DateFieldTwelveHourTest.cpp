#include "DateFieldWindow.h"

#include <DateField.h>
#include <DateSections.h>
#include <KeyboardTyping.h>

#include <gtest/gtest.h>

#include <algorithm>

// The hour of every locale's twelve-hour field retyped: a digit typed on the hour keeps the half of
// the day shown; only an hour of the other half alone (0, 13-23) moves it there. Digits alone typed
// from the first section are a whole date, on a 24-hour clock.

namespace {

using Kind = DateSections::Kind;

const QDate day(2026, 12, 15);

// Every locale whose short date and time has an hour of twelve and two words for the halves.
QList<QLocale> twelveHourLocales()
{
    QList<QLocale> found;
    for (const QLocale &locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        const std::optional<DateSections> sections =
            DateSections::of(locale.dateTimeFormat(QLocale::ShortFormat));
        if (sections && sections->shows(Kind::Hour12) && sections->shows(Kind::AmPm) &&
            locale.amText().compare(locale.pmText(), Qt::CaseInsensitive) != 0)
            found.append(locale);
    }
    return found;
}

// Digits alone for 15 December 2026 and the time, the date's sections in the format's order.
QString digitsAlone(const DateSections &sections, const QString &time)
{
    QString digits;
    for (int i = 0; i < sections.count(); ++i) {
        const Kind kind = sections.at(i).kind;
        if (kind == Kind::Day)
            digits += QStringLiteral("15");
        else if (kind == Kind::Month || kind == Kind::MonthName)
            digits += QStringLiteral("12");
        else if (kind == Kind::Year)
            digits += QStringLiteral("26");
    }
    return digits + time;
}

// A field in a locale whose hour is retyped.
class TwelveHourField : public DateFieldWindow
{
public:
    using DateFieldWindow::DateFieldWindow;

    // From `from`, the keys ('\b' is Backspace) typed on the hour, or from the first section;
    // then Tab.
    void retype(const QDateTime &from, const QString &keys, bool onTheHour)
    {
        reset(from);
        if (onTheHour)
            field->setCurrentSection(Kind::Hour12);
        const QStringList parts = keys.split(QLatin1Char('\b'));
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (i > 0)
                KeyboardTyping().press(Qt::Key_Backspace);
            KeyboardTyping().type(parts.at(i));
        }
        shownBeforeTab = edit()->text();
        leave();
    }

    QString shownBeforeTab;
};

} // namespace

TEST(DateFieldTwelveHour, AnHourRetypedKeepsTheHalfOfTheDayShown)
{
    const QList<QLocale> locales = twelveHourLocales();
    const auto amPmFirst = [](const QLocale &locale) {
        const DateSections sections = *DateSections::of(locale.dateTimeFormat(QLocale::ShortFormat));
        return sections.indexOf(Kind::AmPm) < sections.indexOf(Kind::Hour12);
    };
    ASSERT_TRUE(std::any_of(locales.begin(), locales.end(), amPmFirst));
    ASSERT_TRUE(std::any_of(locales.begin(), locales.end(),
                            [](const QLocale &locale) { return locale.textDirection() == Qt::RightToLeft; }));
    const QTime morning(10, 5);
    const QTime night(22, 5);
    const struct
    {
        QTime from;
        QString keys;
        QTime stored;
    } cases[] = {
        {night, "11", QTime(23, 5)},   {night, "09", QTime(21, 5)},    {night, "9", QTime(21, 5)},
        {night, "12", QTime(12, 5)},   {night, "00", QTime(0, 5)},     {night, "13", QTime(13, 5)},
        {night, "\b11", QTime(23, 5)}, {night, "1\b11", QTime(23, 5)}, {morning, "11", QTime(11, 5)},
        {morning, "12", QTime(0, 5)},  {morning, "0", QTime(0, 5)},    {morning, "23", QTime(23, 5)},
    };
    int failed = 0;
    for (const QLocale &locale : locales) {
        TwelveHourField twelve(locale);
        const auto expect = [&](const QTime &from, const QString &keys, bool onTheHour,
                                const QDateTime &stored) {
            twelve.retype(QDateTime(day, from), keys, onTheHour);
            if (twelve.field->dateTime() == stored || ++failed > 20)
                return;
            ADD_FAILURE()
                << locale.name().toStdString() << ' ' << twelve.field->displayFormat().toStdString()
                << " from " << from.toString().toStdString() << ", \""
                << QString(keys).replace(QLatin1Char('\b'), QLatin1String("<Backspace>")).toStdString()
                << (onTheHour ? "\" on the hour" : "\" from the first section") << ": shows "
                << twelve.shownBeforeTab.toStdString() << ", holds "
                << twelve.field->dateTime().toString(Qt::ISODate).toStdString() << ' '
                << twelve.field->refusal().toStdString();
        };
        for (const auto &c : cases)
            expect(c.from, c.keys, true, QDateTime(day, c.stored));
        expect(night, digitsAlone(*twelve.sections, QStringLiteral("0930")), false,
               QDateTime(day, QTime(9, 30)));
        expect(morning, digitsAlone(*twelve.sections, QStringLiteral("2130")), false,
               QDateTime(day, QTime(21, 30)));
    }
    EXPECT_EQ(failed, 0) << "of " << locales.size() << " locales";
}
