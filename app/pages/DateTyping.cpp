#include "DateTyping.h"

#include <QRegularExpression>

#include <algorithm>

using Kind = DateSections::Kind;

namespace {

// The letters of a word as keys type them ("p. m." is typed "pm"): letters and their marks.
bool isWordKey(char32_t key)
{
    return QChar::isLetter(key) || QChar::isMark(key);
}

QString lowered(char32_t key)
{
    return QString::fromUcs4(&key, 1).toLower();
}

QString wordKeys(const QString &word)
{
    QString keys;
    for (const uint c : word.toUcs4()) {
        if (isWordKey(char32_t(c)))
            keys += lowered(char32_t(c));
    }
    return keys;
}

bool isHour(Kind kind)
{
    return kind == Kind::Hour24 || kind == Kind::Hour12;
}

} // namespace

DateTyping::DateTyping(const DateSections &sections, const QLocale &locale, const QStringList &texts,
                       int section)
    : m_sections(sections), m_locale(locale), m_startTexts(texts), m_start(section), m_texts(texts),
      m_section(section)
{}

void DateTyping::type(const QString &typed)
{
    for (const uint key : typed.toUcs4())
        m_keys.append(char32_t(key));
    replay();
}

void DateTyping::erase()
{
    if (m_keys.isEmpty()) {
        m_start = m_section;
        if (m_start < m_sections.count())
            m_startTexts[m_start].clear();
    } else {
        m_keys.removeLast();
    }
    replay();
}

// A digit decides the year's digits for every key before it, so every key is read again.
void DateTyping::replay()
{
    m_texts = m_startTexts;
    m_section = m_start;
    m_wentOn = false;
    m_inLiteral = false;
    m_typedHere.clear();
    if (readIsoDate())
        return;
    for (const char32_t key : std::as_const(m_keys)) {
        if (const int digit = QChar::digitValue(key); digit >= 0)
            typeDigit(digit);
        else if (isWordKey(key))
            typeLetter(key);
        else if (m_sections.isSeparator(key))
            typeSeparator();
    }
}

// "2026-12-15" or "2026-12-15 09:05" sets every section it holds, whatever the locale's order.
bool DateTyping::readIsoDate()
{
    QString text;
    for (const char32_t key : std::as_const(m_keys)) {
        if (const int digit = QChar::digitValue(key); digit >= 0)
            text += QChar(u'0' + digit);
        else if (QChar::isPrint(key))
            text += QString::fromUcs4(&key, 1);
    }
    static const QRegularExpression iso(QStringLiteral(
        R"(^\s*(\d{4})-(\d{1,2})-(\d{1,2})(?:[T ]\s*(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?)?\s*$)"));
    const QRegularExpressionMatch match = iso.match(text);
    if (!match.hasMatch())
        return false;
    const auto part = [&match](int index) { return match.captured(index).toInt(); };
    const bool withTime = match.hasCaptured(4);
    const int hour = part(4);
    for (int i = 0; i < m_sections.count(); ++i) {
        switch (m_sections.at(i).kind) {
        case Kind::Day:
            setNumber(i, part(3), 0);
            break;
        case Kind::Month:
            setNumber(i, part(2), 0);
            break;
        case Kind::MonthName:
            m_texts[i] =
                part(2) >= 1 && part(2) <= 12
                    ? m_locale.monthName(part(2), m_sections.at(i).pattern.size() == 3 ? QLocale::ShortFormat
                                                                                       : QLocale::LongFormat)
                    : match.captured(2);
            break;
        case Kind::Year:
            setNumber(i, part(1), 4);
            break;
        case Kind::Hour24:
            if (withTime)
                setNumber(i, hour, 0);
            break;
        case Kind::Hour12:
            if (withTime)
                setNumber(i, hour > 23 ? hour : (hour % 12 == 0 ? 12 : hour % 12), 0);
            break;
        case Kind::Minute:
            if (withTime)
                setNumber(i, part(5), 0);
            break;
        case Kind::Second:
            if (withTime)
                setNumber(i, part(6), 0);
            break;
        case Kind::AmPm:
            if (withTime)
                showAmPm(i, hour < 12 ? m_locale.amText() : m_locale.pmText());
            break;
        }
    }
    m_section = m_sections.count() - 1;
    return true;
}

// A section's number written as the field writes it: at least as many digits as its pattern (or
// `digits`), in the locale's digits.
void DateTyping::setNumber(int index, int number, int digits)
{
    const int width = std::max(digits, int(m_sections.at(index).pattern.size() == 2 ? 2 : 1));
    m_texts[index] =
        DateSections::localDigits(QString::number(number).rightJustified(width, QLatin1Char('0')), m_locale);
}

void DateTyping::typeDigit(int digit)
{
    if (m_section >= m_sections.count())
        return;
    // AM or PM shown before the hour ("AP h:mm") is passed by the hour's digits.
    if (m_sections.at(m_section).kind == Kind::AmPm) {
        if (m_section + 1 >= m_sections.count())
            return;
        goOn();
    }
    const Kind kind = m_sections.at(m_section).kind;
    if (kind == Kind::MonthName)
        return typeMonthDigit(digit);
    m_wentOn = false;
    m_inLiteral = false;
    if (m_typedHere.size() >= digitsOf(kind))
        return; // the last section is full
    m_typedHere += QChar(u'0' + digit);
    m_texts[m_section] = DateSections::localDigits(m_typedHere, m_locale);
    if (m_typedHere.size() >= digitsOf(kind))
        goOn();
}

// As a two-digit number section reads its digits: a "0" or "1" may begin a two-digit month and
// waits for the next; a digit that cannot continue what was typed starts the month anew.
void DateTyping::typeMonthDigit(int digit)
{
    const QString single(QChar(u'0' + digit));
    QString typed = m_typedHere + single;
    if (typed.toInt() > 12 || typed == QLatin1String("00") || !typed.at(0).isDigit())
        typed = single;
    const int month = typed.toInt();
    m_wentOn = false;
    m_inLiteral = false;
    m_typedHere = typed;
    if (month >= 1)
        m_texts[m_section] = m_locale.monthName(
            month, m_sections.at(m_section).pattern.size() == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
    if (typed.size() == 2 || month > 1)
        goOn();
}

// Ends the section; the separators after one that went on are the literal before the next. Inside
// an AM/PM word begun ("p. m."), its own dots and blanks are its.
void DateTyping::typeSeparator()
{
    m_wentOn = false;
    if (m_inLiteral)
        return;
    if (m_section < m_sections.count() && m_sections.at(m_section).kind == Kind::AmPm &&
        !m_typedHere.isEmpty()) {
        const QString am = wordKeys(m_locale.amText());
        const QString pm = wordKeys(m_locale.pmText());
        if ((am.startsWith(m_typedHere) && am != m_typedHere) ||
            (pm.startsWith(m_typedHere) && pm != m_typedHere))
            return;
    }
    goOn();
    m_wentOn = false;
    m_inLiteral = true;
}

void DateTyping::typeLetter(char32_t letter)
{
    // The literal's own letters, where they also begin an AM/PM word ("ཆུ་ཚོད་" before the hour).
    if (m_inLiteral && m_sections.isSeparator(letter))
        return typeSeparator();
    if (typeAmPm(letter))
        return;
    if (m_section < m_sections.count() && m_sections.at(m_section).kind == Kind::MonthName) {
        if (!m_typedHere.isEmpty() && m_typedHere.at(0).isDigit())
            m_typedHere.clear();
        const QString typed = m_typedHere + QString::fromUcs4(&letter, 1);
        const QLocale::FormatType format =
            m_sections.at(m_section).pattern.size() == 3 ? QLocale::ShortFormat : QLocale::LongFormat;
        for (int month = 1; month <= 12; ++month) {
            const QString name = m_locale.monthName(month, format);
            if (name.startsWith(typed, Qt::CaseInsensitive)) {
                m_typedHere = typed;
                m_texts[m_section] = name;
                m_inLiteral = false;
                return;
            }
        }
    }
    // A letter of the format's literals, or one after an hour's digits ("9h05"), ends the section.
    const bool afterHour =
        m_section < m_sections.count() && isHour(m_sections.at(m_section).kind) && !m_typedHere.isEmpty();
    if (m_sections.isSeparator(letter) || afterHour)
        typeSeparator();
}

// The AM or PM word, read by its letters wherever they are typed: the word they begin, or the one
// they spell whole where both begin alike.
bool DateTyping::typeAmPm(char32_t letter)
{
    const int amPm = m_sections.indexOf(Kind::AmPm);
    if (amPm < 0)
        return false;
    const QString am = wordKeys(m_locale.amText());
    const QString pm = wordKeys(m_locale.pmText());
    const auto begins = [&am, &pm](const QString &typed) {
        return am.startsWith(typed) || pm.startsWith(typed);
    };
    QString typed = (m_section == amPm ? m_typedHere : QString()) + lowered(letter);
    if (!begins(typed))
        typed = lowered(letter);
    if (!begins(typed))
        return false;
    m_section = amPm;
    m_typedHere = typed;
    m_wentOn = false;
    m_inLiteral = false;
    const bool isAm = am.startsWith(typed);
    const bool isPm = pm.startsWith(typed);
    if (isAm != isPm)
        showAmPm(amPm, isAm ? m_locale.amText() : m_locale.pmText());
    else if (typed == am || typed == pm)
        showAmPm(amPm, typed == am ? m_locale.amText() : m_locale.pmText());
    return true;
}

void DateTyping::showAmPm(int index, const QString &word)
{
    m_texts[index] = m_sections.at(index).pattern.at(0).isLower() ? word.toLower() : word.toUpper();
}

// The last section stays, holding what was typed.
void DateTyping::goOn()
{
    if (m_section + 1 < m_sections.count()) {
        m_typedHere.clear();
        ++m_section;
        m_wentOn = true;
        m_inLiteral = true;
    }
}

int DateTyping::digitsOf(Kind kind) const
{
    return kind == Kind::Year ? yearDigits() : 2;
}

// With separators a year is ended by them. Digits alone are read by their number, from the section
// the typing began in: a date with a two-digit year, one with a four-digit year, then the time.
int DateTyping::yearDigits() const
{
    int digits = 0;
    for (const char32_t key : m_keys) {
        if (QChar::digitValue(key) >= 0)
            ++digits;
        else if (m_sections.isSeparator(key))
            return 4;
    }
    if (m_sections.at(m_start).kind == Kind::Year && digits <= 4)
        return 4;
    int date = 0;
    int time = 0;
    for (int i = m_start; i < m_sections.count(); ++i) {
        const Kind kind = m_sections.at(i).kind;
        if (kind == Kind::AmPm)
            continue;
        (kind == Kind::Day || kind == Kind::Month || kind == Kind::MonthName || kind == Kind::Year ? date
                                                                                                   : time) +=
            2;
    }
    if (digits <= date)
        return 2;
    if (digits <= date + 2)
        return 4;
    return digits <= date + time ? 2 : 4;
}
