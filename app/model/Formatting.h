#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

class ClockZone;
class Decimal;
class QVariant;

// The program's one way of writing numbers and dates, for the screen, table exports and
// printouts alike. Locale-dependent parts follow the default QLocale (tests set their own).
// QtCore only.
namespace Formatting {

// Money and amounts: two decimals rounded half-even, a blank between groups of three digits,
// the locale's decimal point ("1 234.50"); "" for a value that is not a finite number.
QString amountText(double value);
// The same for a decimal, without passing through a double; "" for NaN.
QString amountText(const Decimal &value);
// As amountText, but "" for zero (report figures left blank).
QString amountTextOrBlank(const Decimal &value);
// A whole number with a blank between groups of three digits ("-13 332").
QString wholeNumberText(qint64 value);
// Exchange rates: as amounts, but with up to five decimals (at least two).
QString rateText(double value);
// Percentages of the sales report: the value times 100 as an amount, then "%".
QString percentText(double value);
// The same without the "%" (a column titled "%" holds it).
QString percentFigureText(double value);
// A number as a user types it: up to 15 significant digits, the locale's decimal point, no
// groups ("1234.5", "1234,5" in German); what typedNumber reads back unchanged.
QString typingText(double value);
// A plain number: "%.15g", with ".0" added to whole numbers ("12.0", "0.125").
QString plainNumberText(double value);
// The same with the locale's decimal sign, for a rate or quantity shown beside amounts ("12,0"
// in German).
QString localPlainNumberText(double value);
// The locale's short date, and its short date and time; "" for an invalid date.
QString shortDateText(const QDateTime &dateTime);
// The day a clock in that zone shows at the moment.
QString shortDateText(const QDateTime &dateTime, const ClockZone &zone);
QString shortDateTimeText(const QDateTime &dateTime);
// A month shown alone, with its year: the locale's standalone name ("ноябрь 2026", "November
// 2026"); "" for an invalid date.
QString monthText(const QDate &day);
// What shortDateTimeText writes for a day of every month and weekday, in each half of the day,
// with two-digit days and hours: whatever the locale's format names, its widest text is of this
// shape, digits aside.
QStringList shortDateTimeSamples();
// The same for shortDateText.
QStringList shortDateSamples();
// The number at the start of the text ("12.5 kg" gives 12.5), else 0.
double numberFromText(const QString &text);
// The number a user typed: the whole text in the user's locale, group separators and blanks
// between digits included ("1,500.50" in English, "1.500,50" in German), or with a point and
// no groups; nothing for any other text ("12abc", "") or a number that cannot be stored.
std::optional<double> typedNumber(const QString &text);
// What a number field or a table cell takes: an empty text is 0, another text is read as
// typedNumber reads it, a number is taken as it is; nothing for what is no number or cannot
// be stored.
std::optional<double> typedValue(const QVariant &value);

} // namespace Formatting
