#include "DateSections.h"

#include "DayMoments.h"

#include <algorithm>

namespace {

// The section a run of one pattern letter stands for; nothing for one a user does not type.
std::optional<DateSections::Kind> kindOf(const QString &pattern, bool twelveHours)
{
    using Kind = DateSections::Kind;
    const QChar letter = pattern.at(0);
    const qsizetype size = pattern.size();
    if (letter == QLatin1Char('d') && size <= 2)
        return Kind::Day;
    if (letter == QLatin1Char('M'))
        return size <= 2 ? Kind::Month : Kind::MonthName;
    if (letter == QLatin1Char('y') && (size == 2 || size == 4))
        return Kind::Year;
    if ((letter == QLatin1Char('h') || letter == QLatin1Char('H')) && size <= 2)
        return letter == QLatin1Char('h') && twelveHours ? Kind::Hour12 : Kind::Hour24;
    if (letter == QLatin1Char('m') && size <= 2)
        return Kind::Minute;
    if (letter == QLatin1Char('s') && size <= 2)
        return Kind::Second;
    if (letter.toUpper() == QLatin1Char('A'))
        return Kind::AmPm;
    return std::nullopt;
}

bool showsAmPm(const QString &format)
{
    return format.contains(QLatin1Char('A')) || format.contains(QLatin1Char('a'));
}

// The letters the locale's formatter reads as sections; any other letter is written as it stands.
bool isPatternLetter(QChar c)
{
    return QStringView(u"dMyhHmsaAzt").contains(c);
}

// The parts of a time of day a section steps, and each one's length.
enum class TimePart { Hour, Minute, Second };
constexpr qint64 partMSecs[] = {qint64(3600) * 1000, 60 * 1000, 1000};

int partOf(const QTime &time, TimePart part)
{
    const int parts[] = {time.hour(), time.minute(), time.second()};
    return parts[int(part)];
}

QTime withPart(const QTime &time, TimePart part, int value)
{
    int parts[] = {time.hour(), time.minute(), time.second()};
    parts[int(part)] = value;
    return QTime(parts[0], parts[1], parts[2], time.msec());
}

// A time of day stepped by the step itself, where the moment that far away shows the day and the
// other parts of the time as they were: in an hour the clocks show twice that keeps the pass, or
// passes into the other one as the clocks do. Otherwise within the part's bounds, a reading the
// clocks skip stepped over in the step's direction; where none exists before the bound the moment
// stays.
QDateTime steppedInDay(const QDateTime &moment, int steps, TimePart part)
{
    const QTime time = moment.time();
    const DayMoments days(moment);
    const QDateTime along = days.movedBy(moment, steps * partMSecs[int(part)]);
    if (along.isValid() && along.date() == moment.date() &&
        along.time() == withPart(time, part, partOf(along.time(), part)))
        return along;
    const int value = partOf(time, part);
    const int high = part == TimePart::Hour ? 23 : 59;
    const int direction = steps < 0 ? -1 : 1;
    for (int next = std::clamp(value + steps, 0, high); next != value && next >= 0 && next <= high;
         next += direction) {
        const QDateTime stepped = days.exactly(moment.date(), withPart(time, part, next), moment);
        if (stepped.isValid())
            return stepped;
    }
    return moment;
}

// AM to PM and back by twelve hours, where the other half of the day shows the time.
QDateTime steppedHalf(const QDateTime &moment, int steps)
{
    const QTime time = moment.time();
    if ((steps > 0) != (time.hour() < 12))
        return moment;
    const QTime other((time.hour() + 12) % 24, time.minute(), time.second(), time.msec());
    return DayMoments(moment).at(moment.date(), other, moment);
}

} // namespace

std::optional<DateSections> DateSections::of(const QString &format)
{
    DateSections sections;
    const bool twelveHours = showsAmPm(format);
    QString literal;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) {
            const qsizetype end = format.indexOf(QLatin1Char('\''), i + 1);
            literal += end < 0 ? format.mid(i + 1) : format.mid(i + 1, end - i - 1);
            i = end < 0 ? format.size() : end + 1;
            continue;
        }
        if (!isPatternLetter(c)) {
            literal += c;
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < format.size() && format.at(end) == c)
            ++end;
        // "AP" and "ap" are one section.
        if (c.toUpper() == QLatin1Char('A') && end < format.size() &&
            format.at(end).toUpper() == QLatin1Char('P'))
            ++end;
        const QString pattern = format.mid(i, end - i);
        const std::optional<Kind> kind = kindOf(pattern, twelveHours);
        if (!kind)
            return std::nullopt;
        sections.m_literals.append(literal);
        literal.clear();
        sections.m_sections.append({*kind, pattern});
        i = end;
    }
    sections.m_literals.append(literal);
    if (sections.m_sections.isEmpty())
        return std::nullopt;
    return sections;
}

int DateSections::indexOf(Kind kind) const
{
    for (int i = 0; i < count(); ++i) {
        if (m_sections.at(i).kind == kind)
            return i;
    }
    return -1;
}

// Any punctuation ends a section, not only the locale's own: "9.05" is a time in Sweden, where the
// field writes 9:05.
bool DateSections::isSeparator(char32_t typed) const
{
    if (!QChar::isPrint(typed) || QChar::isDigit(typed) || QChar::isMark(typed))
        return false;
    if (!QChar::isLetter(typed))
        return true;
    const QString key = QString::fromUcs4(&typed, 1);
    return std::any_of(m_literals.begin(), m_literals.end(),
                       [&key](const QString &literal) { return literal.contains(key, Qt::CaseInsensitive); });
}

QDateTime DateSections::stepped(int index, const QDateTime &moment, int steps) const
{
    const QDate date = moment.date();
    const auto within = [steps](int value, int low, int high) {
        return std::clamp(value + steps, low, high);
    };
    const auto dated = [&](int year, int month, int day) {
        return onDay(moment, QDate(year, month, std::min(day, QDate(year, month, 1).daysInMonth())), steps);
    };
    switch (m_sections.at(index).kind) {
    case Kind::Day:
        return dated(date.year(), date.month(), within(date.day(), 1, date.daysInMonth()));
    case Kind::Month:
    case Kind::MonthName:
        return dated(date.year(), within(date.month(), 1, 12), date.day());
    case Kind::Year:
        return dated(within(date.year(), 1, 9999), date.month(), date.day());
    case Kind::Hour24:
    case Kind::Hour12:
        return steppedInDay(moment, steps, TimePart::Hour);
    case Kind::Minute:
        return steppedInDay(moment, steps, TimePart::Minute);
    case Kind::Second:
        return steppedInDay(moment, steps, TimePart::Second);
    case Kind::AmPm:
        return steppedHalf(moment, steps);
    }
    return moment;
}

// The day a date section's step names, or the next one that exists in its direction; a field that
// shows no time holds the day's first moment, one that shows it keeps the time where it exists.
QDateTime DateSections::onDay(const QDateTime &moment, const QDate &named, int steps) const
{
    const DayMoments days(moment);
    const QDate day = days.existingDay(named, steps < 0 ? -1 : 1);
    if (!day.isValid())
        return {};
    // A step at its section's bound keeps the moment (the hour repeated in autumn read either time).
    if (day == moment.date() && showsTime())
        return moment;
    return showsTime() ? days.at(day, moment.time(), moment) : days.firstOf(day);
}

QStringList DateSections::textsOf(const QDateTime &moment, const QLocale &locale) const
{
    const QDate date = moment.date();
    const QTime time = moment.time();
    QStringList texts;
    for (int i = 0; i < count(); ++i) {
        switch (m_sections.at(i).kind) {
        case Kind::Day:
            texts.append(numberText(i, date.day(), locale));
            break;
        case Kind::Month:
            texts.append(numberText(i, date.month(), locale));
            break;
        case Kind::MonthName:
            texts.append(monthText(i, QString::number(date.month()), locale));
            break;
        case Kind::Year:
            texts.append(numberText(i, m_sections.at(i).pattern.size() == 2 ? date.year() % 100 : date.year(),
                                    locale));
            break;
        case Kind::Hour24:
            texts.append(numberText(i, time.hour(), locale));
            break;
        case Kind::Hour12:
            texts.append(numberText(i, time.hour() % 12 == 0 ? 12 : time.hour() % 12, locale));
            break;
        case Kind::Minute:
            texts.append(numberText(i, time.minute(), locale));
            break;
        case Kind::Second:
            texts.append(numberText(i, time.second(), locale));
            break;
        case Kind::AmPm:
            texts.append(amPmText(i, time.hour() >= 12, locale));
            break;
        }
    }
    return texts;
}

QString DateSections::numberText(int index, int number, const QLocale &locale, int width) const
{
    const int shown = std::max(width, int(m_sections.at(index).pattern.size()));
    return localDigits(QString::number(number).rightJustified(shown, QLatin1Char('0')), locale);
}

QString DateSections::monthText(int index, const QString &digits, const QLocale &locale) const
{
    const Section &section = m_sections.at(index);
    const int month = digits.toInt();
    if (section.kind == Kind::MonthName && digits.size() <= 2 && month >= 1 && month <= 12)
        return locale.monthName(month,
                                section.pattern.size() == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
    return localDigits(digits, locale);
}

QString DateSections::amPmText(int index, bool pm, const QLocale &locale) const
{
    const QString word = pm ? locale.pmText() : locale.amText();
    return m_sections.at(index).pattern.at(0).isLower() ? word.toLower() : word.toUpper();
}

QString DateSections::joined(const QStringList &texts) const
{
    QString text = m_literals.at(0);
    for (int i = 0; i < count(); ++i)
        text += texts.value(i) + m_literals.at(i + 1);
    return text;
}

int DateSections::startOf(int index, const QStringList &texts) const
{
    int start = int(m_literals.at(0).size());
    for (int i = 0; i < index; ++i)
        start += int(texts.value(i).size() + m_literals.at(i + 1).size());
    return start;
}

// A position on a section's edge, or in the literal after it, is that section's.
int DateSections::sectionAt(int position, const QStringList &texts) const
{
    for (int i = count() - 1; i > 0; --i) {
        if (position >= startOf(i, texts))
            return i;
    }
    return 0;
}

int DateSections::firstSectionIn(int start, int end, const QStringList &texts) const
{
    const int at = sectionAt(start, texts);
    const bool pastIt = start >= startOf(at, texts) + int(texts.at(at).size());
    if (pastIt && at + 1 < count() && startOf(at + 1, texts) < end)
        return at + 1;
    return at;
}

QString DateSections::localDigits(const QString &ascii, const QLocale &locale)
{
    const QList<uint> zero = locale.zeroDigit().toUcs4();
    if (zero.isEmpty() || zero.first() == '0')
        return ascii;
    QString local;
    for (const QChar c : ascii) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            const char32_t digit = zero.first() + (c.unicode() - '0');
            local += QString::fromUcs4(&digit, 1);
        } else {
            local += c;
        }
    }
    return local;
}

QString DateSections::asciiDigits(const QString &text)
{
    QString ascii;
    for (const uint c : text.toUcs4()) {
        if (const int digit = QChar::digitValue(char32_t(c)); digit >= 0)
            ascii += QChar(u'0' + digit);
    }
    return ascii;
}
