#include "DateTyping.h"

#include <algorithm>

using Kind = DateSections::Kind;

DateTyping::DateTyping(const DateSections &sections, const QLocale &locale, const QStringList &texts,
                       int section)
    : m_sections(sections), m_locale(locale), m_startTexts(texts), m_start(section), m_texts(texts),
      m_section(section)
{}

void DateTyping::type(QChar typed)
{
    m_keys += typed;
    replay();
}

void DateTyping::erase()
{
    if (m_keys.isEmpty()) {
        m_start = m_section;
        if (m_start < m_sections.count())
            m_startTexts[m_start].clear();
    } else {
        m_keys.chop(1);
    }
    replay();
}

// A digit decides the year's digits for every key before it, so every key is read again.
void DateTyping::replay()
{
    m_texts = m_startTexts;
    m_section = m_start;
    m_wentOn = false;
    m_typedHere.clear();
    for (const QChar key : std::as_const(m_keys)) {
        if (key.isDigit())
            typeDigit(key);
        else if (key.isLetter())
            typeLetter(key);
        else if (m_sections.isSeparator(key))
            typeSeparator();
    }
}

void DateTyping::typeDigit(QChar digit)
{
    if (m_section >= m_sections.count())
        return;
    const Kind kind = m_sections.at(m_section).kind;
    if (kind == Kind::AmPm)
        return;
    if (kind == Kind::MonthName)
        return typeMonthDigit(digit);
    m_wentOn = false;
    if (m_typedHere.size() >= digitsOf(kind))
        return; // the last section is full
    m_typedHere += digit;
    m_texts[m_section] = m_typedHere;
    if (m_typedHere.size() >= digitsOf(kind))
        goOn();
}

// As a two-digit number section reads its digits: a "0" or "1" may begin a two-digit month and
// waits for the next; a digit that cannot continue what was typed starts the month anew.
void DateTyping::typeMonthDigit(QChar digit)
{
    QString typed = m_typedHere + digit;
    if (typed.toInt() > 12 || typed == QLatin1String("00") || !typed.at(0).isDigit())
        typed = QString(digit);
    const int month = typed.toInt();
    m_wentOn = false;
    m_typedHere = typed;
    if (month >= 1)
        m_texts[m_section] = m_locale.monthName(
            month, m_sections.at(m_section).pattern.size() == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
    if (typed.size() == 2 || month > 1)
        goOn();
}

// Ends the section; one just filled by its digits went on already.
void DateTyping::typeSeparator()
{
    if (m_wentOn) {
        m_wentOn = false;
        return;
    }
    goOn();
    m_wentOn = false;
}

void DateTyping::typeLetter(QChar letter)
{
    const int amPm = m_sections.indexOf(Kind::AmPm);
    const QChar lower = letter.toLower();
    if (amPm >= 0 &&
        (lower == m_locale.amText().at(0).toLower() || lower == m_locale.pmText().at(0).toLower())) {
        const bool am = lower == m_locale.amText().at(0).toLower();
        const QString text = am ? m_locale.amText() : m_locale.pmText();
        m_texts[amPm] = m_sections.at(amPm).pattern.at(0).isLower() ? text.toLower() : text.toUpper();
        m_section = amPm;
        m_typedHere.clear();
        m_wentOn = false;
        return;
    }
    if (m_section >= m_sections.count() || m_sections.at(m_section).kind != Kind::MonthName)
        return;
    if (!m_typedHere.isEmpty() && m_typedHere.at(0).isDigit())
        m_typedHere.clear();
    const QString typed = m_typedHere + letter;
    const QLocale::FormatType format =
        m_sections.at(m_section).pattern.size() == 3 ? QLocale::ShortFormat : QLocale::LongFormat;
    for (int month = 1; month <= 12; ++month) {
        const QString name = m_locale.monthName(month, format);
        if (name.startsWith(typed, Qt::CaseInsensitive)) {
            m_typedHere = typed;
            m_texts[m_section] = name;
            return;
        }
    }
}

// The last section stays, holding what was typed.
void DateTyping::goOn()
{
    if (m_section + 1 < m_sections.count()) {
        m_typedHere.clear();
        ++m_section;
        m_wentOn = true;
    }
}

int DateTyping::digitsOf(Kind kind) const
{
    return kind == Kind::Year ? yearDigits() : 2;
}

int DateTyping::yearDigits() const
{
    if (std::any_of(m_keys.begin(), m_keys.end(), [this](QChar key) { return m_sections.isSeparator(key); }))
        return 4;
    const auto digits = std::count_if(m_keys.begin(), m_keys.end(), [](QChar key) { return key.isDigit(); });
    if (m_sections.at(m_start).kind == Kind::Year && digits <= 4)
        return 4;
    int withTwoDigitYear = 0;
    for (int i = m_start; i < m_sections.count(); ++i)
        withTwoDigitYear += m_sections.at(i).kind == Kind::AmPm ? 0 : 2;
    return digits > withTwoDigitYear ? 4 : 2;
}
