#include "StrictDateReader.h"

#include <QByteArray>
#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>

namespace {

const QString sectionLetters = QStringLiteral("dMyHhmsAaPpzt");

bool twoDigitYear(const QString &format)
{
    return format.contains(QLatin1String("yy")) && !format.contains(QLatin1String("yyyy"));
}

// ASCII digits for the digits of any script; other characters kept.
QString asciiDigits(const QString &text)
{
    QString ascii;
    for (const char32_t c : text.toUcs4()) {
        const int digit = QChar::digitValue(c);
        ascii += digit >= 0 ? QString::number(digit) : QString::fromUcs4(&c, 1);
    }
    return ascii;
}

std::pair<QDate, QTime> parsedWallTime(const QLocale &locale, const QString &written, const QString &format)
{
    QDateTime moment = locale.toDateTime(written + QLatin1String(" UTC"), format + QLatin1String(" t"));
    if (!moment.isValid())
        moment = locale.toDateTime(written, format);
    return {moment.date(), moment.time()};
}

bool hasAmPm(const QString &format)
{
    const QList<StrictDateReader::Piece> pieces = StrictDateReader::piecesOf(format);
    return std::any_of(pieces.begin(), pieces.end(), [](const StrictDateReader::Piece &piece) {
        return piece.section && piece.text.at(0).toLower() == QLatin1Char('a');
    });
}

// The text with the shorter of the locale's AM and PM words written as the longer one, where it
// holds the shorter one only (none where both are as long).
std::optional<QString> withLongerAmPm(const QLocale &locale, const QString &written, const QString &format)
{
    QString shorter = locale.amText();
    QString longer = locale.pmText();
    if (shorter.size() > longer.size())
        std::swap(shorter, longer);
    if (shorter.isEmpty() || shorter.size() == longer.size() || !hasAmPm(format) ||
        !written.contains(shorter, Qt::CaseInsensitive) || written.contains(longer, Qt::CaseInsensitive))
        return std::nullopt;
    return QString(written).replace(shorter, longer, Qt::CaseInsensitive);
}

// The wall date and time written, read in UTC: a time the local zone skips is read as written.
// Qt 6.4 reads past the end of the shorter AM/PM word when it parses it (ee_GH's "ŋdi" beside
// "ɣetrɔ"): that word is read as the longer one, and the hour moved back to its half of the day.
std::pair<QDate, QTime> wallTime(const QLocale &locale, const QString &written, const QString &format)
{
    const std::optional<QString> longer = withLongerAmPm(locale, written, format);
    if (!longer)
        return parsedWallTime(locale, written, format);
    const auto [date, time] = parsedWallTime(locale, *longer, format);
    if (!time.isValid())
        return {date, time};
    return {date, QTime((time.hour() + 12) % 24, time.minute(), time.second(), time.msec())};
}

} // namespace

StrictDateReader::StrictDateReader(const QLocale &locale, const QString &format)
    : m_locale(locale), m_format(format)
{
    for (const Piece &piece : piecesOf(format)) {
        if (!piece.section)
            continue;
        const char letter = piece.text.at(0).toLatin1();
        if ((letter == 'd' || letter == 'M' || letter == 'y') && !m_dateOrder.contains(letter))
            m_dateOrder.append(letter);
        m_showsTime = m_showsTime || letter == 'H' || letter == 'h' || letter == 'm';
        m_showsSeconds = m_showsSeconds || letter == 's';
    }
    // A year of two digits or four, whichever the format shows.
    m_formats = {format, fourDigitYearTwin(format),
                 QString(format).replace(QLatin1String("yyyy"), QLatin1String("yy"))};
    for (const QString &each : QStringList(m_formats)) {
        QString single = each;
        QString twice = each;
        for (const char letter : {'d', 'M', 'H', 'h', 'm', 's'}) {
            const QString one(QLatin1Char{letter});
            // Only a run of two: "MMM" is a month's name.
            single.replace(QRegularExpression(QStringLiteral("(?<!%1)%1%1(?!%1)").arg(one)), one);
            twice.replace(QRegularExpression(QStringLiteral("(?<!%1)%1(?!%1)").arg(one)), one + one);
        }
        m_formats.append(single);
        m_formats.append(twice);
    }
    m_formats += otherShapes(locale, format);
    for (const QString &each : QStringList(m_formats))
        m_formats.append(plain(each));
    m_formats.removeDuplicates();
}

QList<StrictDateReader::Piece> StrictDateReader::piecesOf(const QString &format)
{
    QList<Piece> pieces;
    const auto literal = [&pieces](const QString &text) {
        if (!pieces.isEmpty() && !pieces.last().section)
            pieces.last().text += text;
        else
            pieces.append({false, text});
    };
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) {
            const qsizetype end = format.indexOf(QLatin1Char('\''), i + 1);
            const qsizetype stop = end < 0 ? format.size() : end;
            literal(stop == i + 1 ? QStringLiteral("'") : format.mid(i + 1, stop - i - 1));
            i = stop + 1;
            continue;
        }
        if (!sectionLetters.contains(c)) {
            literal(c);
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        if (c.toLower() == QLatin1Char('a') && end < format.size() &&
            format.at(end).toLower() == QLatin1Char('p'))
            ++end;
        else
            while (end < format.size() && format.at(end) == c)
                ++end;
        pieces.append({true, format.mid(i, end - i)});
        i = end;
    }
    return pieces;
}

namespace {

bool isDatePiece(const StrictDateReader::Piece &piece)
{
    return piece.section && QStringLiteral("dMy").contains(piece.text.at(0)) && piece.text.size() <= 4 &&
           !(piece.text.at(0) == QLatin1Char('d') && piece.text.size() > 2);
}

// A format again from its pieces, each literal quoted; none where a literal holds a quote.
std::optional<QString> formatOf(const QList<StrictDateReader::Piece> &pieces)
{
    QString format;
    for (const StrictDateReader::Piece &piece : pieces) {
        if (piece.section) {
            format += piece.text;
            continue;
        }
        if (piece.text.contains(QLatin1Char('\'')))
            return std::nullopt;
        format += QLatin1Char('\'') + piece.text + QLatin1Char('\'');
    }
    return format;
}

QString dateOrder(const QList<StrictDateReader::Piece> &pieces)
{
    QString order;
    for (const StrictDateReader::Piece &piece : pieces) {
        if (isDatePiece(piece))
            order += piece.text.at(0);
    }
    return order;
}

} // namespace

QStringList StrictDateReader::otherShapes(const QLocale &locale, const QString &format)
{
    const QList<Piece> pieces = piecesOf(fourDigitYearTwin(format));
    qsizetype lastDate = -1;
    qsizetype firstTime = -1;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (isDatePiece(pieces.at(i)))
            lastDate = i;
        else if (pieces.at(i).section && firstTime < 0)
            firstTime = i;
    }
    if (lastDate < 0 || dateOrder(pieces).size() != 3)
        return {};
    const Piece comma{false, QStringLiteral(", ")};
    const QList<Piece> time = firstTime > lastDate ? pieces.mid(firstTime) : QList<Piece>();
    QList<QList<Piece>> shapes;
    if (!time.isEmpty() && pieces.at(lastDate).text.at(0) == QLatin1Char('y'))
        shapes.append(pieces.mid(0, lastDate + 1) + QList<Piece>{comma} + time);
    // The long date from its first section of the day, month or year to its last.
    QList<Piece> words = piecesOf(locale.dateFormat(QLocale::LongFormat));
    while (!words.isEmpty() && !isDatePiece(words.first()))
        words.removeFirst();
    while (!words.isEmpty() && !isDatePiece(words.last()))
        words.removeLast();
    // Months named by numbers ("M07") are no names.
    bool plainBetween = dateOrder(words) == dateOrder(pieces);
    for (int month = 1; month <= 12; ++month) {
        for (const QLocale::FormatType type : {QLocale::ShortFormat, QLocale::LongFormat}) {
            for (const QChar c : locale.monthName(month, type))
                plainBetween = plainBetween && !c.isNumber();
        }
    }
    for (const Piece &piece : words) {
        for (const QChar c : piece.text)
            plainBetween = plainBetween && (piece.section ? isDatePiece(piece) : !c.isLetterOrNumber());
    }
    for (const char *month : {"MMMM", "MMM"}) {
        if (!plainBetween)
            break;
        QList<Piece> named = words;
        for (Piece &piece : named) {
            if (piece.section && piece.text.at(0) == QLatin1Char('M'))
                piece.text = QString::fromLatin1(month);
        }
        shapes.append(time.isEmpty() ? named : named + QList<Piece>{comma} + time);
    }
    QStringList formats;
    for (const QList<Piece> &shape : shapes) {
        if (const std::optional<QString> written = formatOf(shape))
            formats.append(*written);
    }
    return formats;
}

QString StrictDateReader::fourDigitYearTwin(const QString &format)
{
    QString twin = format;
    if (twoDigitYear(format))
        twin.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return twin;
}

QString StrictDateReader::plain(const QString &text)
{
    QString kept;
    for (const char32_t c : text.toUcs4()) {
        if (QChar::category(c) != QChar::Other_Format)
            kept += QString::fromUcs4(&c, 1);
    }
    return kept.trimmed();
}

QList<StrictDateReader::Reading> StrictDateReader::read(const QString &text,
                                                        const QList<int> &nearYears) const
{
    QList<Reading> readings;
    readFormats(readings, text, nearYears);
    const QString digits = asciiDigits(plain(text));
    static const QRegularExpression onlyDigits(QStringLiteral("^[0-9]+$"));
    if (onlyDigits.match(digits).hasMatch())
        readDigits(readings, digits, nearYears);
    readIso(readings, plain(text));
    return readings;
}

// A two-digit year read is placed nearest each year given; a day that is not in that year is none.
void StrictDateReader::add(QList<Reading> &readings, const Reading &reading, bool twoDigits,
                           const QList<int> &nearYears) const
{
    if (!reading.date.isValid() || (reading.time && !reading.time->isValid()))
        return;
    QList<Reading> placed;
    if (!twoDigits) {
        placed.append(reading);
    } else {
        const int yy = ((reading.date.year() % 100) + 100) % 100;
        for (const int near : nearYears) {
            // The nearest of the four-digit years ending in yy; two at a distance of fifty.
            QList<int> years;
            for (const int century : {near / 100 - 1, near / 100, near / 100 + 1}) {
                if (const int year = century * 100 + yy; year >= 1 && year <= 9999)
                    years.append(year);
            }
            int nearest = std::numeric_limits<int>::max();
            for (const int year : years)
                nearest = std::min(nearest, std::abs(year - near));
            for (const int year : years) {
                if (std::abs(year - near) == nearest) {
                    Reading one = reading;
                    one.date = QDate(year, reading.date.month(), reading.date.day());
                    placed.append(one);
                }
            }
        }
    }
    for (const Reading &one : placed) {
        if (one.date.isValid() && !readings.contains(one))
            readings.append(one);
    }
}

void StrictDateReader::readFormats(QList<Reading> &readings, const QString &text,
                                   const QList<int> &nearYears) const
{
    const QString plainText = plain(text);
    QList<QLocale> locales{m_locale};
    // A month's name in English is read where the field shows it by name.
    if (m_format.contains(QLatin1String("MMM")))
        locales.append(QLocale(QLocale::English, QLocale::UnitedStates));
    for (const QLocale &locale : locales) {
        for (const QString &format : m_formats) {
            for (const QString &written : {text, plainText, asciiDigits(plainText)}) {
                if (m_showsTime) {
                    const auto [date, time] = wallTime(locale, written, format);
                    add(readings, {date, time}, twoDigitYear(format), nearYears);
                } else {
                    add(readings, {locale.toDate(written, format), std::nullopt}, twoDigitYear(format),
                        nearYears);
                }
            }
        }
    }
}

// The date's sections in the format's order, two digits each or four for the year, then the hour
// of the day, the minutes and, where the field shows them, the seconds.
void StrictDateReader::readDigits(QList<Reading> &readings, const QString &digits,
                                  const QList<int> &nearYears) const
{
    if (m_dateOrder.size() != 3)
        return;
    for (const int yearWidth : {2, 4}) {
        qsizetype at = 0;
        int day = 0;
        int month = 0;
        int year = 0;
        for (const char section : m_dateOrder) {
            const int width = section == 'y' ? yearWidth : 2;
            const int number = digits.mid(at, width).toInt();
            at += width;
            (section == 'd' ? day : section == 'M' ? month : year) = number;
        }
        if (at > digits.size())
            continue;
        const QDate date(year, month, day);
        const QString time = digits.mid(at);
        if (time.isEmpty()) {
            add(readings, {date, std::nullopt}, yearWidth == 2, nearYears);
            continue;
        }
        if (!m_showsTime || (time.size() != 4 && (time.size() != 6 || !m_showsSeconds)))
            continue;
        const QTime wall(time.mid(0, 2).toInt(), time.mid(2, 2).toInt(), time.mid(4, 2).toInt());
        if (wall.isValid())
            add(readings, {date, wall}, yearWidth == 2, nearYears);
    }
}

// ISO: a four-digit year, the month and the day, a time after a blank or "T".
void StrictDateReader::readIso(QList<Reading> &readings, const QString &text) const
{
    for (const char *iso : {"yyyy-M-d", "yyyy-M-d H:m", "yyyy-M-dTH:m", "yyyy-M-d H:m:s", "yyyy-M-dTH:m:s"}) {
        const bool withTime = QByteArray(iso).contains(':');
        if (withTime) {
            const auto [date, time] = wallTime(QLocale::c(), text, QLatin1String(iso));
            add(readings, {date, time}, false, {});
        } else {
            add(readings, {QLocale::c().toDate(text, QLatin1String(iso)), std::nullopt}, false, {});
        }
    }
}
