#include "DateTyping.h"

#include "DateSectionFacts.h"
#include "DateWholeText.h"
#include "DateWords.h"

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

using DateSectionFacts::isHour;

bool isSpace(char32_t key)
{
    return QChar::isSpace(key);
}

} // namespace

DateTyping::DateTyping(const DateSections &sections, const QLocale &locale, const QStringList &texts,
                       int section)
    : m_sections(sections), m_locale(locale), m_startTexts(texts), m_start(section), m_state{texts, section}
{}

void DateTyping::type(const QString &typed)
{
    const qsizetype first = m_keys.size();
    bool separated = m_separated;
    for (const uint key : typed.toUcs4()) {
        m_keys.append(char32_t(key));
        if (const int digit = QChar::digitValue(char32_t(key)); digit >= 0)
            m_digits += QChar(u'0' + digit);
        else
            separated = separated || m_sections.isSeparator(char32_t(key));
    }
    // The keys read before stay read, unless the new ones change how digits go on or what a year
    // typed takes: a key costs the same however many came before it.
    if (m_resume && separated == m_separated && readsDayClock() == m_dayClock &&
        (!m_resume->reached.yearRead || yearDigits(m_digits) == m_yearDigits)) {
        const Resume resume = *m_resume;
        goBackTo(resume.reached);
        m_yearDigits = yearDigits(m_digits);
        readFrom(resume.key);
        return;
    }
    replay();
}

QString DateTyping::keys() const
{
    return QString::fromUcs4(m_keys.constData(), m_keys.size());
}

QString DateTyping::leftOver() const
{
    return m_state.leftAt < 0
               ? QString()
               : QString::fromUcs4(m_keys.constData() + m_state.leftAt, m_keys.size() - m_state.leftAt);
}

void DateTyping::erase()
{
    if (m_keys.isEmpty()) {
        m_start = m_state.section;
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
    m_separated = false;
    m_digits.clear();
    for (const char32_t key : std::as_const(m_keys)) {
        if (const int digit = QChar::digitValue(key); digit >= 0)
            m_digits += QChar(u'0' + digit);
        else
            m_separated = m_separated || m_sections.isSeparator(key);
    }
    goBackTo(Reached{m_startTexts, m_start});
    m_yearDigits = yearDigits(m_digits);
    m_dayClock = readsDayClock();
    readFrom(0);
}

// A whole date begins with the date: in a field of the time alone the digits are the hour's.
bool DateTyping::readsDayClock() const
{
    return m_digits.size() == m_keys.size() && m_start == 0 && m_sections.indexOf(Kind::Hour12) >= 0 &&
           DateSectionFacts::ofDate(m_sections.at(0).kind);
}

// Reads the keys from `first` on, keeping where the reading stood before the last one, or before
// the blanks and punctuation typed last after a month's name begun: the key after them says whether
// they stand inside the name.
void DateTyping::readFrom(qsizetype first)
{
    m_resume.reset();
    for (m_at = first; m_at < m_keys.size(); ++m_at) {
        const bool last = m_at == m_keys.size() - 1;
        const bool joiner = DateWords::joinsName(m_keys.at(m_at)) && nameBegun();
        if (!joiner && !last)
            m_resume.reset();
        else if (!m_resume)
            m_resume = Resume{reached(), m_at};
        readKey(m_keys.at(m_at));
    }
    endKeys();
}

void DateTyping::readKey(char32_t key)
{
    if (const int digit = QChar::digitValue(key); digit >= 0) {
        endWord();
        typeDigit(digit);
    } else if (isWordKey(key)) {
        typeLetter(key);
    } else if (continuesWord(key)) {
        m_state.word += QString::fromUcs4(&key, 1);
    } else if (m_sections.isSeparator(key)) {
        endWord();
        typeSeparator(key);
    }
}

// After the last key: a word left open ends, an AM/PM word goes on the hour.
void DateTyping::endKeys()
{
    m_at = m_keys.size();
    endWord();
    takeWordOnHour();
    // Digits alone say no AM or PM.
    if (const int hour = m_sections.indexOf(Kind::Hour12);
        m_dayClock && (m_state.filled & (quint64(1) << hour)))
        takeHourOnDayClock(m_sections, m_state.texts, m_locale);
}

DateTyping::Reached DateTyping::reached() const
{
    return m_state;
}

void DateTyping::goBackTo(const Reached &reached)
{
    m_state = reached;
    m_hourRefusal.clear();
}

void DateTyping::takeHourOnDayClock(const DateSections &sections, QStringList &texts, const QLocale &locale)
{
    const int hour = sections.indexOf(Kind::Hour12);
    const int amPm = sections.indexOf(Kind::AmPm);
    if (hour < 0 || amPm < 0)
        return;
    const QString digits = DateSections::asciiDigits(texts.at(hour));
    const int typed = digits.toInt();
    if (digits.isEmpty() || typed > 23)
        return;
    if (typed == 0 || typed > 12)
        texts[hour] = sections.numberText(hour, typed % 12 == 0 ? 12 : typed % 12, locale);
    texts[amPm] = sections.amPmText(amPm, typed >= 12, locale);
}

void DateTyping::takeHourKeepingHalf(const DateSections &sections, QStringList &texts, const QLocale &locale)
{
    const int hour = sections.indexOf(Kind::Hour12);
    if (hour < 0)
        return;
    const int typed = DateSections::asciiDigits(texts.at(hour)).toInt();
    if (typed == 0 || (typed > 12 && typed <= 23))
        takeHourOnDayClock(sections, texts, locale);
}

// The dots and blanks inside an AM/PM word begun ("p. m.").
bool DateTyping::continuesWord(char32_t separator) const
{
    const QString letters = DateWords::letters(m_state.word);
    return (separator == U'.' || QChar::isSpace(separator)) && DateWords::beginsAmPm(letters, m_locale) &&
           !DateWords::isPm(letters, m_locale);
}

// A word no section took: a 24-hour field's AM/PM word, or left over.
void DateTyping::endWord()
{
    if (m_state.word.isEmpty())
        return;
    const std::optional<bool> pm = DateWords::isPm(DateWords::letters(m_state.word), m_locale);
    if (pm && !m_state.pmWord && !m_sections.shows(Kind::AmPm)) {
        m_state.pmWord = pm;
    } else {
        const qsizetype at = m_at;
        m_at = m_state.wordAt;
        leave();
        m_at = at;
    }
    m_state.word.clear();
}

// An AM/PM word typed into a 24-hour field names the hour of the afternoon, or the morning's.
void DateTyping::takeWordOnHour()
{
    if (!m_state.pmWord)
        return;
    const int index = m_sections.indexOf(Kind::Hour24);
    if (index < 0) {
        m_state.leftAt = m_state.leftAt < 0 ? 0 : m_state.leftAt;
        return;
    }
    m_hourRefusal = DateWholeText::wordOnHour(m_sections, *m_state.pmWord, m_state.texts, m_locale);
}

void DateTyping::leave()
{
    if (m_state.leftAt < 0)
        m_state.leftAt = m_at;
}

void DateTyping::typeDigit(int digit)
{
    if (m_state.pastLast || m_state.section >= m_sections.count())
        return leave();
    // AM or PM shown before the hour ("AP h:mm") is passed by the hour's digits.
    if (m_sections.at(m_state.section).kind == Kind::AmPm) {
        if (m_state.section + 1 >= m_sections.count())
            return leave();
        goOn();
    }
    const Kind kind = m_sections.at(m_state.section).kind;
    if (kind == Kind::MonthName)
        return typeMonthDigit(digit);
    if (nameBegun())
        return typeNameDigit(digit);
    // A number is no part of a word begun.
    if (!m_state.typedHere.isEmpty() && !m_state.typedHere.at(0).isDigit())
        return leave();
    m_state.wentOn = false;
    m_state.inLiteral = false;
    if (!m_separated && m_state.typedHere.size() >= digitsOf(kind))
        return leave(); // the last section is full
    // A section left is not typed into again by the same keys (after an AM/PM word between).
    const quint64 section = quint64(1) << m_state.section;
    if (m_state.typedHere.isEmpty() && (m_state.filled & section))
        return leave();
    m_state.filled |= section;
    m_state.typedHere += QChar(u'0' + digit);
    m_state.texts[m_state.section] = DateSections::localDigits(m_state.typedHere, m_locale);
    if (kind == Kind::Hour12 && !m_dayClock)
        takeTypedHour();
    if (!m_separated && m_state.typedHere.size() >= digitsOf(kind))
        goOn();
}

// The digits typed on a 12-hour field's hour are one hour: "09" keeps the half shown before them,
// though "0" alone moved it to the morning.
void DateTyping::takeTypedHour()
{
    const int amPm = m_sections.indexOf(Kind::AmPm);
    if (amPm < 0)
        return;
    if (m_state.typedHere.size() == 1)
        m_state.halfBeforeHour = m_state.texts.at(amPm);
    else
        m_state.texts[amPm] = m_state.halfBeforeHour;
    takeHourKeepingHalf(m_sections, m_state.texts, m_locale);
}

// As a two-digit number section reads its digits: a "0" or "1" may begin a two-digit month and
// waits for the next; a number that is no month stays as typed, to be refused.
void DateTyping::typeMonthDigit(int digit)
{
    if (nameBegun())
        return typeNameDigit(digit);
    m_state.wentOn = false;
    m_state.inLiteral = false;
    m_state.typedHere += QChar(u'0' + digit);
    const int month = m_state.typedHere.toInt();
    m_state.texts[m_state.section] = m_sections.monthText(m_state.section, m_state.typedHere, m_locale);
    if (!m_separated && (m_state.typedHere.size() == 2 || month > 1))
        goOn();
}

// Ends the section; the separators after one that went on are the literal before the next. Inside
// an AM/PM word begun ("p. m."), its own dots and blanks are its. A separator that does not pass
// (below) ends the typing: what follows is left over.
void DateTyping::typeSeparator(char32_t key)
{
    m_state.wentOn = false;
    if (m_state.inLiteral || insideMonthName())
        return;
    if (m_state.section < m_sections.count() && m_sections.at(m_state.section).kind == Kind::AmPm &&
        DateWords::beginsAmPm(m_state.typedHere, m_locale) && !DateWords::isPm(m_state.typedHere, m_locale))
        return;
    if (m_state.section + 1 < m_sections.count() && !passes(key)) {
        m_state.pastLast = m_state.pastLast || !m_state.typedHere.isEmpty();
        m_state.inLiteral = true;
        return;
    }
    if (m_state.section + 1 >= m_sections.count()) {
        m_state.pastLast = m_state.pastLast || !m_state.typedHere.isEmpty();
        m_state.inLiteral = true;
        return;
    }
    goOn();
    m_state.wentOn = false;
    m_state.inLiteral = true;
}

// A month's name begun on its section: letters typed there, no number.
bool DateTyping::nameBegun() const
{
    return onMonth() && !m_state.typedHere.isEmpty() && !m_state.typedHere.at(0).isDigit();
}

bool DateTyping::onMonth() const
{
    return !m_state.pastLast && m_state.section < m_sections.count() &&
           DateSectionFacts::of(m_sections.at(m_state.section).kind).word ==
               DateSectionFacts::Word::MonthName;
}

// Blanks or punctuation inside a month's name begun ("Fĩi Dǝɓlii", "Sanda-Ɔpɛpɔn"): the letter
// after them goes on with the name.
bool DateTyping::insideMonthName() const
{
    if (!nameBegun())
        return false;
    qsizetype next = m_at + 1;
    while (next < m_keys.size() && DateWords::joinsName(m_keys.at(next)))
        ++next;
    if (next >= m_keys.size() || !(isWordKey(m_keys.at(next)) || QChar::digitValue(m_keys.at(next)) >= 0))
        return false;
    const char32_t letter = m_keys.at(next);
    return DateWords::monthBegun(m_state.typedHere + QString::fromUcs4(&letter, 1), m_locale) != 0;
}

// Where a separator passes to the next section. From the date to the time only over what the
// format writes there ("2026.12.15" on a year before the hour leaves "12.15" over, never 12:15);
// after a click on a later section, between any two sections only so ("2027 03 15" there is no
// year, hour and minutes), the hour's "h" aside ("22h05"). From the first section any punctuation
// ends a section of the date or of the time.
bool DateTyping::passes(char32_t key) const
{
    int next = m_state.section + 1;
    while (next < m_sections.count() && m_sections.at(next).kind == Kind::AmPm)
        ++next;
    if (next >= m_sections.count())
        return true;
    const bool toTime = DateSectionFacts::ofDate(m_sections.at(m_state.section).kind) &&
                        !DateSectionFacts::ofDate(m_sections.at(next).kind);
    if (m_start == 0 && !toTime)
        return true;
    if ((key == U'h' || key == U'H') && isHour(m_sections.at(m_state.section).kind))
        return true;
    const QStringList empty(m_sections.count(), QString());
    const int from = m_sections.startOf(m_state.section, empty);
    const QString literal = m_sections.joined(empty).mid(from, m_sections.startOf(next, empty) - from);
    if (isSpace(key))
        return std::any_of(literal.begin(), literal.end(), [](QChar c) { return c.isSpace(); });
    return literal.contains(QString::fromUcs4(&key, 1));
}

void DateTyping::typeLetter(char32_t letter)
{
    if (!m_state.word.isEmpty()) {
        m_state.word += QString::fromUcs4(&letter, 1);
        return;
    }
    // The literal's own letters, where they also begin an AM/PM word ("ཆུ་ཚོད་" before the hour).
    if (m_state.inLiteral && m_sections.isSeparator(letter))
        return typeSeparator(letter);
    if (onMonth() && (m_state.typedHere.isEmpty() || nameBegun())) {
        if (typeMonthLetter(letter) || QChar::isMark(letter))
            return;
        // Letters typed on a month are its name and nothing else: not the AM/PM word, nor a
        // word read on the next section. Only a month reached by going on passes them there.
        if (!m_state.typedHere.isEmpty() || !m_state.inLiteral)
            return leave();
    }
    if (typeAmPm(letter))
        return;
    // A letter of the format's literals, or an "h" between the hour's digits and the minutes' ("9h05",
    // "22h05" where the two digits went on to the minutes already), ends the section.
    const bool afterHour =
        m_state.section < m_sections.count() &&
        ((isHour(m_sections.at(m_state.section).kind) && !m_state.typedHere.isEmpty()) ||
         (m_state.inLiteral && m_state.section > 0 && isHour(m_sections.at(m_state.section - 1).kind)));
    const bool hourLetter = (letter == U'h' || letter == U'H') && afterHour && m_at + 1 < m_keys.size() &&
                            QChar::digitValue(m_keys.at(m_at + 1)) >= 0;
    if (m_sections.isSeparator(letter) || hourLetter)
        return typeSeparator(letter);
    // A mark on a letter taken already.
    if (QChar::isMark(letter))
        return;
    m_state.wordAt = m_at;
    m_state.word = QString::fromUcs4(&letter, 1);
}

// A number is no part of a month's name begun, unless the name holds it ("M12"): the digit is then
// one more key of the name.
void DateTyping::typeNameDigit(int digit)
{
    if (!typeMonthLetter(U'0' + char32_t(digit)))
        leave();
}

// A month's name, the locale's or the English one, on a month shown by its number too: as the same
// text pasted there is read (DateWords), the letters typed so far beginning it.
bool DateTyping::typeMonthLetter(char32_t letter)
{
    const QString typed = m_state.typedHere + QString::fromUcs4(&letter, 1);
    const int month = DateWords::monthBegun(typed, m_locale);
    if (month == 0)
        return false;
    m_state.typedHere = typed;
    m_state.texts[m_state.section] = m_sections.monthText(m_state.section, QString::number(month), m_locale);
    m_state.inLiteral = false;
    return true;
}

// The AM or PM word, read by its letters wherever they are typed: the word they begin, or the one
// they spell whole where both begin alike.
bool DateTyping::typeAmPm(char32_t letter)
{
    const int amPm = m_sections.indexOf(Kind::AmPm);
    if (amPm < 0)
        return false;
    QString typed = (m_state.section == amPm ? m_state.typedHere : QString()) + lowered(letter);
    if (!DateWords::beginsAmPm(typed, m_locale))
        typed = lowered(letter);
    if (!DateWords::beginsAmPm(typed, m_locale))
        return false;
    m_state.section = amPm;
    m_state.typedHere = typed;
    m_state.wentOn = false;
    m_state.inLiteral = false;
    if (const std::optional<bool> pm = DateWords::begunPm(typed, m_locale))
        m_state.texts[amPm] = m_sections.amPmText(amPm, *pm, m_locale);
    return true;
}

// The last section stays, holding what was typed.
void DateTyping::goOn()
{
    if (m_state.section + 1 < m_sections.count()) {
        m_state.typedHere.clear();
        ++m_state.section;
        m_state.wentOn = true;
        m_state.inLiteral = true;
    }
}

int DateTyping::digitsOf(Kind kind)
{
    if (kind != Kind::Year)
        return DateSectionFacts::of(kind).digits;
    m_state.yearRead = true;
    return m_yearDigits;
}

// With separators a year is ended by them; digits alone are read by their number.
int DateTyping::yearDigits(const QString &digits) const
{
    return m_separated ? 4 : DateSectionFacts::yearDigitsAlone(m_sections, m_start, digits);
}
