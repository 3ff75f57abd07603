#include "DateWords.h"

#include <QStringList>

#include <array>
#include <optional>

namespace DateWords {

namespace {

// The locale's AM and PM words first, then the English ones.
QStringList amPmWords(const QLocale &locale, bool pm)
{
    const QLocale english = QLocale::c();
    return {letters(pm ? locale.pmText() : locale.amText()),
            letters(pm ? english.pmText() : english.amText())};
}

bool anyBegins(const QStringList &words, const QString &typed)
{
    for (const QString &word : words) {
        if (!word.isEmpty() && word.startsWith(typed))
            return true;
    }
    return false;
}

} // namespace

QString letters(const QString &text)
{
    QString keys;
    for (const uint c : text.toUcs4()) {
        if (QChar::isLetter(char32_t(c)) || QChar::isMark(char32_t(c)))
            keys += QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1).toLower();
    }
    return keys;
}

namespace {

// A month's name as it is compared: its letters, and the digits of a name holding a number ("M12",
// "ཟླ་༡༢") as ASCII digits, so that each month's name stays apart.
QString nameKeys(const QString &text)
{
    QString keys;
    for (const uint c : text.toUcs4()) {
        if (const int digit = QChar::digitValue(char32_t(c)); digit >= 0)
            keys += QChar(u'0' + digit);
        else
            keys += letters(QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1));
    }
    return keys;
}

// Every name of a month in one source: the locale's forms, or the English ones.
QStringList monthNames(int month, const QLocale &locale, bool english)
{
    QStringList names;
    for (const QLocale::FormatType format : {QLocale::ShortFormat, QLocale::LongFormat}) {
        if (english) {
            names << nameKeys(QLocale::c().monthName(month, format));
        } else {
            names << nameKeys(locale.monthName(month, format))
                  << nameKeys(locale.standaloneMonthName(month, format));
        }
    }
    return names;
}

// Each month's names, the locale's source first and the English one second, of the locale last
// asked: every letter typed on a month asks again, and building them costs more than the rest of a
// key.
using MonthNames = std::array<std::array<QStringList, 12>, 2>;
const MonthNames &monthNamesOf(const QLocale &locale)
{
    thread_local std::optional<QLocale> named;
    thread_local MonthNames names;
    if (!named || *named != locale) {
        for (const bool english : {false, true}) {
            for (int month = 1; month <= 12; ++month)
                names[english][month - 1] = monthNames(month, locale, english);
        }
        named = locale;
    }
    return names;
}

// The locale's names of every month are tried before the English ones: teo_KE's "Mar" is May.
int firstMonth(const QString &text, const QLocale &locale, bool whole)
{
    const QString typed = nameKeys(text);
    if (typed.isEmpty())
        return 0;
    for (const std::array<QStringList, 12> &source : monthNamesOf(locale)) {
        for (int month = 1; month <= 12; ++month) {
            for (const QString &name : source[month - 1]) {
                if (whole ? name == typed : name.startsWith(typed))
                    return month;
            }
        }
    }
    return 0;
}

} // namespace

int monthNamed(const QString &text, const QLocale &locale)
{
    return firstMonth(text, locale, true);
}

int monthBegun(const QString &text, const QLocale &locale)
{
    if (const int whole = monthNamed(text, locale))
        return whole;
    return firstMonth(text, locale, false);
}

std::optional<bool> isPm(const QString &typed, const QLocale &locale)
{
    if (typed.isEmpty())
        return std::nullopt;
    // The locale's words before the English ones.
    for (const int source : {0, 1}) {
        for (const bool pm : {false, true}) {
            if (amPmWords(locale, pm).at(source) == typed)
                return pm;
        }
    }
    return std::nullopt;
}

std::optional<bool> begunPm(const QString &typed, const QLocale &locale)
{
    if (const std::optional<bool> whole = isPm(typed, locale))
        return whole;
    const bool am = anyBegins(amPmWords(locale, false), typed);
    const bool pm = anyBegins(amPmWords(locale, true), typed);
    if (am == pm)
        return std::nullopt;
    return pm;
}

bool beginsAmPm(const QString &typed, const QLocale &locale)
{
    return !typed.isEmpty() &&
           (anyBegins(amPmWords(locale, false), typed) || anyBegins(amPmWords(locale, true), typed));
}

bool joinsName(char32_t character)
{
    return QChar::isSpace(character) || QChar::isPunct(character);
}

} // namespace DateWords
