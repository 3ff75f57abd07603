#include "Formatting.h"

#include "ClockZone.h"
#include "Decimal.h"
#include "DecimalHandler.h"

#include <StoredNumber.h>

#include <QLocale>
#include <QRegularExpression>
#include <QVariant>

#include <cmath>

namespace {

QString groupedByThrees(const QString &digits)
{
    QString result;
    const qsizetype length = digits.size();
    for (qsizetype i = 0; i < length; ++i) {
        if (i > 0 && (length - i) % 3 == 0)
            result += QLatin1Char(' ');
        result += digits.at(i);
    }
    return result;
}

// The decimal rounded half-even to maxFraction digits, written with at least minFraction.
QString decimalText(const Decimal &value, int minFraction, int maxFraction)
{
    const Decimal rounded = value.rounded(DecimalHandler(DecimalHandler::Mode::Bankers, maxFraction));
    QString plain = rounded.toString();
    const bool negative = plain.startsWith(QLatin1Char('-'));
    if (negative)
        plain.remove(0, 1);
    QString whole = plain.section(QLatin1Char('.'), 0, 0);
    QString fraction = plain.section(QLatin1Char('.'), 1, 1);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    while (fraction.size() < minFraction)
        fraction += QLatin1Char('0');
    QString text = groupedByThrees(whole);
    if (!fraction.isEmpty())
        text += QLocale().decimalPoint() + fraction;
    return negative && !rounded.isZero() ? QLatin1Char('-') + text : text;
}

QString finiteText(double value, int minFraction, int maxFraction)
{
    if (!std::isfinite(value))
        return {};
    return decimalText(Decimal::fromDouble(value), minFraction, maxFraction);
}

} // namespace

namespace Formatting {

QString amountText(double value)
{
    return finiteText(value, 2, 2);
}

QString amountText(const Decimal &value)
{
    return value.isNaN() ? QString() : decimalText(value, 2, 2);
}

QString amountTextOrBlank(const Decimal &value)
{
    return value.isZero() ? QString() : amountText(value);
}

QString wholeNumberText(qint64 value)
{
    const QString digits = groupedByThrees(QString::number(qAbs(value)));
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

QString rateText(double value)
{
    return finiteText(value, 2, 5);
}

QString percentText(double value)
{
    const QString figure = percentFigureText(value);
    return figure.isEmpty() ? figure : figure + QLatin1Char('%');
}

QString percentFigureText(double value)
{
    if (!std::isfinite(value))
        return {};
    return decimalText(Decimal::fromDouble(value) * Decimal(100), 2, 2);
}

QString typingText(double value)
{
    QString text = QString::number(value, 'g', 15);
    const QString point = QLocale().decimalPoint();
    if (point != QLatin1String("."))
        text.replace(QLatin1Char('.'), point);
    return text;
}

QString plainNumberText(double value)
{
    QString text = QString::asprintf("%.15g", value);
    static const QRegularExpression whole(QStringLiteral("^-?[0-9]+$"));
    if (whole.match(text).hasMatch())
        text += QStringLiteral(".0");
    return text;
}

QString localPlainNumberText(double value)
{
    return plainNumberText(value).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

QString shortDateText(const QDateTime &dateTime)
{
    // Records hold UTC instants; the day shown is the user's own.
    return dateTime.isValid() ? QLocale().toString(dateTime.toLocalTime().date(), QLocale::ShortFormat)
                              : QString();
}

QString shortDateText(const QDateTime &dateTime, const ClockZone &zone)
{
    return dateTime.isValid() ? QLocale().toString(zone.wallTime(dateTime).date(), QLocale::ShortFormat)
                              : QString();
}

QString shortDateTimeText(const QDateTime &dateTime)
{
    return dateTime.isValid() ? QLocale().toString(dateTime.toLocalTime(), QLocale::ShortFormat) : QString();
}

QString monthText(const QDate &day)
{
    if (!day.isValid())
        return {};
    // A date format's month names are the forms that go with a day (the genitive in Russian).
    const QLocale locale;
    return locale.standaloneMonthName(day.month(), QLocale::LongFormat) + QLatin1Char(' ') +
           locale.toString(day, QStringLiteral("yyyy"));
}

namespace {

// Kept for the locale: a page asks at every load.
struct SampleCache
{
    QLocale madeFor = QLocale::c();
    QStringList samples;
};

// A day of every month and weekday, two-digit days, at each of `hours`, as `write` writes it.
QStringList samplesOf(const QString &format, std::initializer_list<int> hours,
                      QString (*write)(const QDateTime &))
{
    QStringList samples;
    // Seven days in a row hold every weekday, where the format names them.
    const int lastDay = format.contains(QLatin1String("ddd")) ? 28 : 22;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 22; day <= lastDay; ++day) {
            for (int hour : hours)
                samples.append(write(QDateTime(QDate(2000, month, day), QTime(hour, 58, 58))));
        }
    }
    return samples;
}

QStringList cached(SampleCache &cache, bool withTime)
{
    if (!cache.samples.isEmpty() && cache.madeFor == QLocale())
        return cache.samples;
    cache.madeFor = QLocale();
    cache.samples =
        withTime ? samplesOf(cache.madeFor.dateTimeFormat(QLocale::ShortFormat), {11, 23}, shortDateTimeText)
                 : samplesOf(cache.madeFor.dateFormat(QLocale::ShortFormat), {12}, shortDateText);
    return cache.samples;
}

} // namespace

QStringList shortDateSamples()
{
    static SampleCache cache;
    return cached(cache, false);
}

QStringList shortDateTimeSamples()
{
    static SampleCache cache;
    return cached(cache, true);
}

double numberFromText(const QString &text)
{
    static const QRegularExpression leading(
        QStringLiteral("^\\s*[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?"));
    const QRegularExpressionMatch match = leading.match(text);
    return match.hasMatch() ? match.captured(0).trimmed().toDouble() : 0.0;
}

std::optional<double> typedNumber(const QString &text)
{
    QString plain = text.trimmed();
    plain.remove(QLatin1Char(' ')).remove(QChar(0x00A0)).remove(QChar(0x202F));
    bool isNumber = false;
    double number = QLocale().toDouble(plain, &isNumber);
    if (!isNumber) {
        QLocale point = QLocale::c();
        point.setNumberOptions(QLocale::RejectGroupSeparator);
        number = point.toDouble(plain, &isNumber);
    }
    if (!isNumber || !StoredNumber::fits(number))
        return std::nullopt;
    return number;
}

std::optional<double> typedValue(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        return text.trimmed().isEmpty() ? std::optional<double>(0.0) : typedNumber(text);
    }
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    if (!isNumber || !StoredNumber::fits(number))
        return std::nullopt;
    return number;
}

} // namespace Formatting
