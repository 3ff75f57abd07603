#pragma once

#include "DateSequenceEvent.h"

#include <StrictDateReader.h>

#include <QList>
#include <QTimeZone>

#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <utility>

// Moments and the texts a user writes of them, in a date field's locale.
namespace DateSequence {

// The moments the field starts from and the texts are written from: any day of a few decades, the
// days and hours round the zone's changes of clock, the ends of the field's range.
class Moments
{
public:
    Moments()
    {
        const QTimeZone zone = QTimeZone::systemTimeZone();
        const QDateTime from(QDate(2008, 1, 1), QTime(0, 0));
        const QDateTime to(QDate(2030, 12, 31), QTime(0, 0));
        for (const QTimeZone::OffsetData &change : zone.transitions(from, to)) {
            const QDateTime local = change.atUtc.toLocalTime();
            m_changes.append(local);
            // Where the clocks go forward, the wall time they skip begins at the old offset.
            const int skipped = change.offsetFromUtc - zone.offsetFromUtc(change.atUtc.addSecs(-1));
            if (skipped > 0) {
                const QDateTime wall = change.atUtc.addSecs(change.offsetFromUtc - skipped);
                m_gaps.append({wall.date(), wall.time(), skipped});
            }
        }
    }

    // Wall time the clocks skip: from `start` on `day`, `seconds` long (a whole day or more too).
    struct Gap
    {
        QDate day;
        QTime start;
        int seconds;
    };
    bool hasGaps() const { return !m_gaps.isEmpty(); }

    // Any gap, a day skipped whole half the time where the zone skipped one.
    const Gap &anyGap(std::mt19937 &random) const
    {
        QList<const Gap *> whole;
        for (const Gap &gap : m_gaps) {
            if (gap.seconds >= 86400)
                whole.append(&gap);
        }
        const auto below = [&random](qsizetype bound) {
            return std::uniform_int_distribution<qsizetype>(0, bound - 1)(random);
        };
        if (!whole.isEmpty() && below(2) == 0)
            return *whole.at(below(whole.size()));
        return m_gaps.at(below(m_gaps.size()));
    }

    // A day the clocks skip in part or whole, or one beside it; any day near `from` where none are;
    // inside [first, last].
    QDate dayToPick(std::mt19937 &random, const QDate &from, const QDate &first, const QDate &last) const
    {
        const auto between = [&random](int low, int high) {
            return std::uniform_int_distribution(low, high)(random);
        };
        QDate day;
        if (m_gaps.isEmpty() || between(0, 3) == 0) {
            day = from.addDays(between(-20, 20));
        } else {
            const Gap &gap = anyGap(random);
            day = gap.day.addDays(between(0, 2) == 0 ? between(-1, 1) : 0);
        }
        return day.isValid() ? std::clamp(day, first, last) : from;
    }

    Wall any(std::mt19937 &random) const
    {
        const auto between = [&random](int low, int high) {
            return std::uniform_int_distribution(low, high)(random);
        };
        // Where the clocks change, half the moments are near a change.
        const int pick = m_changes.isEmpty() ? between(6, 19) : between(-4, 19);
        if (pick < 6 && !m_changes.isEmpty()) {
            const QDateTime change = m_changes.at(between(0, int(m_changes.size()) - 1));
            // The wall time just before and after the change, and the same time of the days around.
            const QDateTime near = change.addSecs(60 * between(-90, 90)).addDays(between(-1, 1));
            const QDate date = near.date();
            const int minute = between(0, 1) * 30;
            const int hour = between(0, 3) == 0 ? near.time().hour() : std::array{0, 23, 1, 2}[between(0, 3)];
            return {date.year(), date.month(), date.day(), hour, minute, 0};
        }
        if (pick == 6)
            return {1752, 9, between(14, 30), between(0, 23), between(0, 59), between(0, 59)};
        if (pick == 7)
            return {9999, 12, between(1, 31), between(0, 23), between(0, 59), between(0, 59)};
        if (pick == 8) // a day that no month has, or no such year
            return {between(2020, 2030), std::array{2, 4, 6, 9, 11}[between(0, 4)],
                    between(29, 31),     between(0, 23),
                    between(0, 59),      0};
        const int year = between(0, 4) == 0 ? between(1930, 2099) : between(2000, 2035);
        return {year, between(1, 12), between(1, 28), between(0, 23), between(0, 59), between(0, 59)};
    }

    // A moment that exists, for the field to start from.
    QDateTime existing(std::mt19937 &random, bool showsSeconds) const
    {
        for (;;) {
            const Wall wall = any(random);
            const QDate date(wall.year, wall.month, wall.day);
            const QDateTime moment(date, QTime(wall.hour, wall.minute, showsSeconds ? wall.second : 0));
            if (date.isValid() && exists(moment))
                return moment;
        }
    }

private:
    QList<QDateTime> m_changes;
    QList<Gap> m_gaps;
};

// The characters of each section in a text a field shows, its literals matched in turn; none where
// the text does not split so.
inline std::optional<QList<std::pair<int, int>>> sectionSpans(const QString &text, const QString &format)
{
    const QList<StrictDateReader::Piece> pieces = StrictDateReader::piecesOf(format);
    QList<std::pair<int, int>> spans;
    int at = 0;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QString &piece = pieces.at(i).text;
        if (!pieces.at(i).section) {
            if (!QStringView(text).mid(at).startsWith(piece))
                return std::nullopt;
            at += int(piece.size());
            continue;
        }
        qsizetype end = text.size();
        if (i + 1 < pieces.size())
            end = text.indexOf(pieces.at(i + 1).text, at);
        if (end < 0)
            return std::nullopt;
        spans.append({at, int(end)});
        at = int(end);
    }
    if (at != text.size())
        return std::nullopt;
    return spans;
}

// Texts written as a user writes them.
class Writer
{
public:
    explicit Writer(const FieldKind &kind) : m_kind(kind) {}

    // The wall time in the field's format, or its four-digit-year twin, in the locale's digits and words.
    QString inFormat(const Wall &wall, bool fourDigitYear) const
    {
        return inShape(wall,
                       fourDigitYear ? StrictDateReader::fourDigitYearTwin(m_kind.format) : m_kind.format);
    }

    QString inShape(const Wall &wall, const QString &format) const
    {
        QString written;
        for (const StrictDateReader::Piece &piece : StrictDateReader::piecesOf(format))
            written += piece.section ? section(piece.text, wall) : piece.text;
        return written;
    }

    static QString iso(const Wall &wall, bool time, bool seconds, bool t)
    {
        QString written = QStringLiteral("%1-%2-%3")
                              .arg(wall.year, 4, 10, QLatin1Char('0'))
                              .arg(two(wall.month), two(wall.day));
        if (time)
            written += (t ? QStringLiteral("T") : QStringLiteral(" ")) + two(wall.hour) + QLatin1Char(':') +
                       two(wall.minute);
        if (time && seconds)
            written += QLatin1Char(':') + two(wall.second);
        return written;
    }

    // The date's sections in the format's order, then the time on a 24-hour clock.
    QString digits(const Wall &wall, bool fourDigitYear, bool time, bool seconds) const
    {
        QString written;
        for (const StrictDateReader::Piece &piece : StrictDateReader::piecesOf(m_kind.format)) {
            const QChar letter = piece.section ? piece.text.at(0) : QChar();
            if (letter == QLatin1Char('d'))
                written += two(wall.day);
            else if (letter == QLatin1Char('M'))
                written += two(wall.month);
            else if (letter == QLatin1Char('y'))
                written += fourDigitYear ? QString::number(wall.year) : two(wall.year % 100);
        }
        if (time)
            written += two(wall.hour) + two(wall.minute) + (seconds ? two(wall.second) : QString());
        return written;
    }

    QString section(const QString &pattern, const Wall &wall) const
    {
        const QLocale &locale = m_kind.locale;
        const QChar letter = pattern.at(0);
        const int width = int(pattern.size());
        const auto number = [&](int value, int least) {
            QString text = locale.toString(value);
            text.remove(locale.groupSeparator());
            while (text.size() < least)
                text.prepend(locale.zeroDigit());
            return text;
        };
        switch (letter.unicode()) {
        case 'd':
            return number(wall.day, width);
        case 'M':
            if (width >= 3)
                return locale.monthName(wall.month, width == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
            return number(wall.month, width);
        case 'y':
            return width == 2 ? number(wall.year % 100, 2) : number(wall.year, 4);
        case 'H':
            return number(wall.hour, width);
        case 'h':
            return number(wall.hour % 12 == 0 ? 12 : wall.hour % 12, width);
        case 'm':
            return number(wall.minute, width);
        case 's':
            return number(wall.second, width);
        case 'A':
        case 'a': {
            const QString word = wall.hour < 12 ? locale.amText() : locale.pmText();
            return letter == QLatin1Char('A') ? word.toUpper() : word.toLower();
        }
        default:
            return {};
        }
    }

    static QString two(int number) { return twoDigits(number); }

private:
    FieldKind m_kind;
};

} // namespace DateSequence
