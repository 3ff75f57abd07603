#include "DateEntry.h"

#include "DateSectionFacts.h"
#include "DateWords.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("DateField", text);
}

// A text too long to be a date, quoted by its start.
QString abridged(const QString &text)
{
    constexpr qsizetype shown = 24;
    return text.size() <= shown ? text : text.left(shown) + QChar(0x2026);
}

} // namespace

DateEntry::DateEntry(const DateSections &sections, const QLocale &locale, const QStringList &shown,
                     const QDateTime &before, int section)
    : m_sections(sections), m_locale(locale), m_shown(before), m_runTexts(shown), m_runStart(section),
      m_run(sections, locale, shown, section)
{
    followShownYear(shown);
    read();
}

void DateEntry::beginRun(int section)
{
    if (m_run.hasKeys() || m_overflow > 0) {
        const bool whole = m_whole && m_whole->refusal.isEmpty();
        if (whole)
            m_earlierRefusal.clear();
        else if (m_whole || m_overflow > 0 || !m_run.leftOver().isEmpty() || !m_run.hourRefusal().isEmpty() ||
                 refusedForWhatIsNotShown())
            m_earlierRefusal = m_reading.refusal;
        closeRun(m_texts);
    }
    m_pasted.reset();
    m_runStart = section;
    m_run = DateTyping(m_sections, m_locale, m_runTexts, section);
    read();
}

// The run was refused though the texts it shows read as a date ("030928020": digits alone of no
// count): a new run does not make it taken.
bool DateEntry::refusedForWhatIsNotShown() const
{
    return !m_reading.moment.isValid() &&
           DateReading::read(m_sections, m_texts, m_shown, m_locale).moment.isValid();
}

void DateEntry::closeRun(const QStringList &texts)
{
    followShownYear(texts);
    m_runTexts = texts;
    ++m_runs;
    m_overflow = 0;
}

// The year of the date the texts show becomes the one a two-digit year typed next is nearest: "43"
// typed on 2006 shows 2043, and "90" typed after it is 2090. Texts that show no date move nothing.
void DateEntry::followShownYear(const QStringList &texts)
{
    const QDateTime shown = DateReading::read(m_sections, texts, m_shown, m_locale).moment;
    if (shown.isValid())
        m_shown = m_shown.addYears(shown.date().year() - m_shown.date().year());
}

void DateEntry::type(const QString &keys)
{
    m_pasted.reset();
    const qsizetype count = keys.toUcs4().size();
    // Past the longest date a key is counted only: it costs the same however long the run.
    if (m_overflow > 0 || m_run.keyCount() + count > longestDate) {
        if (m_overflow == 0) {
            m_typedQuote = abridged(DateWholeText::plain(m_run.keys() + keys));
            m_reading = DateReading::refused(m_typedQuote, tr("it is longer than any date"), false);
        }
        m_overflow += count;
        return;
    }
    m_run.type(keys);
    read();
}

QString DateEntry::paste(const QString &text)
{
    const PasteReading reading = pasted(text);
    if (!reading.refusal.isEmpty())
        return reading.refusal;
    const int section = m_run.section();
    closeRun(reading.texts);
    m_runStart = section;
    m_run = DateTyping(m_sections, m_locale, m_runTexts, section);
    m_pasted = reading.pasted;
    if (reading.pasted.whole)
        m_earlierRefusal.clear();
    read();
    return {};
}

// The paste's reading: a whole date, a part of the section selected, or why it is neither.
DateEntry::PasteReading DateEntry::pasted(const QString &text) const
{
    const auto refused = [](const QString &quote, const QString &reason, bool ofTime) {
        return PasteReading{{}, {}, DateReading::refused(quote, reason, ofTime).refusal};
    };
    // Measured before it is read: a long text costs no more than its length.
    const QString plain =
        text.size() > 2 * longestDate ? text.left(2 * longestDate) : DateWholeText::plain(text);
    if (plain.isEmpty())
        return {{}, {}, tr("There is no text to paste.")};
    if (plain.toUcs4().size() > longestDate)
        return refused(abridged(plain.simplified()), tr("it is longer than any date"), false);
    const int index = m_run.section();
    // A month's name on the month selected is that month, one holding a number ("M12") too.
    if (const std::optional<QString> name = monthNameFor(plain)) {
        QStringList texts = m_texts;
        texts[index] = *name;
        return {{plain}, texts, {}};
    }
    // Read as the same keys typed over the whole text: what it leaves out keeps what the field shows.
    if (const std::optional<DateWholeText::Reading> whole =
            DateWholeText::read(m_sections, m_locale, plain, m_texts, DateWholeText::Shapes::Lenient)) {
        if (!whole->refusal.isEmpty())
            return refused(plain, whole->refusal, whole->refusalOfTime);
        return {{plain, true}, whole->texts, {}};
    }
    if (index < m_sections.count() && m_sections.at(index).kind == DateSections::Kind::Hour24) {
        // An AM or PM word on a 24-hour field's hour names the hour of that half.
        if (const std::optional<bool> pm = DateWords::isPm(DateWords::letters(plain), m_locale);
            pm && DateSections::asciiDigits(plain).isEmpty()) {
            QStringList texts = m_texts;
            if (const QString refusal = DateWholeText::wordOnHour(m_sections, *pm, texts, m_locale);
                !refusal.isEmpty())
                return refused(plain, refusal, true);
            return {{plain}, texts, {}};
        }
    }
    if (const std::optional<QString> part = partFor(plain)) {
        QStringList texts = m_texts;
        texts[index] = *part;
        if (m_sections.at(index).kind == DateSections::Kind::Hour12)
            DateTyping::takeHourKeepingHalf(m_sections, texts, m_locale);
        return {{plain}, texts, {}};
    }
    // A text of no digits that is no word of the section selected is no date at all.
    if (DateSections::asciiDigits(plain).isEmpty())
        return {{}, {}, tr("\"%1\" is not a date.").arg(plain.simplified())};
    // The same keys typed over the emptied text: a date where they say every section, else what
    // they lack.
    DateEntry typed(m_sections, m_locale, QStringList(m_sections.count()), m_shown, 0);
    typed.type(plain);
    if (typed.reading().moment.isValid())
        return {{plain, true}, typed.texts(), {}};
    return {{}, {}, typed.reading().refusal};
}

// A pasted part of the section selected: a number as wide as it takes, a month's name, an AM/PM word.
std::optional<QString> DateEntry::partFor(const QString &text) const
{
    const int index = m_run.section();
    if (text.isEmpty() || index >= m_sections.count())
        return std::nullopt;
    const DateSections::Kind kind = m_sections.at(index).kind;
    const bool month = kind == DateSections::Kind::Month || kind == DateSections::Kind::MonthName;
    const QString digits = DateSections::asciiDigits(text);
    if (digits.size() == text.toUcs4().size()) {
        if (!DateSectionFacts::takesDigits(kind, digits.size()))
            return std::nullopt;
        return month ? m_sections.monthText(index, digits, m_locale)
                     : DateSections::localDigits(digits, m_locale);
    }
    if (month)
        return monthNameFor(text);
    // A word is all the text says: "Apr 24" is no month.
    if (!digits.isEmpty())
        return std::nullopt;
    if (kind == DateSections::Kind::AmPm) {
        if (const std::optional<bool> pm = DateWords::isPm(DateWords::letters(text), m_locale))
            return m_sections.amPmText(index, *pm, m_locale);
    }
    return std::nullopt;
}

// The month section selected, as a month's name pasted on it sets it: none for digits alone.
std::optional<QString> DateEntry::monthNameFor(const QString &text) const
{
    const int index = m_run.section();
    if (index >= m_sections.count() || DateSections::asciiDigits(text).size() == text.toUcs4().size())
        return std::nullopt;
    const DateSections::Kind kind = m_sections.at(index).kind;
    if (kind != DateSections::Kind::Month && kind != DateSections::Kind::MonthName)
        return std::nullopt;
    if (const int named = DateWords::monthNamed(text, m_locale))
        return m_sections.monthText(index, QString::number(named), m_locale);
    return std::nullopt;
}

void DateEntry::erase()
{
    m_pasted.reset();
    if (m_overflow > 0) {
        if (--m_overflow > 0)
            return;
    } else {
        if (!m_run.hasKeys() && m_run.section() < m_runTexts.size())
            m_runTexts[m_run.section()].clear();
        m_run.erase();
    }
    read();
}

void DateEntry::clear()
{
    m_runTexts = QStringList(m_sections.count(), QString());
    m_runs = 0;
    m_overflow = 0;
    m_pasted.reset();
    m_earlierRefusal.clear();
    m_runStart = 0;
    m_run = DateTyping(m_sections, m_locale, m_runTexts, 0);
    read();
}

// Reads the run once, for every accessor.
void DateEntry::read()
{
    m_whole.reset();
    if (m_run.hasKeys())
        m_whole = DateWholeText::read(m_sections, m_locale, m_run.keys(), m_runTexts,
                                      m_runStart == 0 ? DateWholeText::Shapes::Lenient
                                                      : DateWholeText::Shapes::OwnFormat);
    m_texts = m_whole ? m_whole->texts : m_run.texts();
    m_typedQuote = m_pasted ? m_pasted->quote : runQuote();
    m_reading = readRun();
}

// What was typed, where the typing is one run or the run left something over; "" where the
// refusal is to say it reads the field's text.
QString DateEntry::runQuote() const
{
    if (!m_run.hasKeys())
        return {};
    if (m_runs == 0 || (!m_whole && !m_run.leftOver().isEmpty()))
        return DateWholeText::plain(m_run.keys());
    return {};
}

DateReading::Result DateEntry::readRun() const
{
    const QString &quote = m_typedQuote;
    const auto refuse = [this, &quote](const QString &reason, bool ofTime) {
        return quote.isEmpty() ? DateReading::refusedAsRead(m_sections.joined(m_texts), reason, ofTime)
                               : DateReading::refused(quote, reason, ofTime);
    };
    // Emptied and left so: no date is shown, so none is taken.
    if (std::all_of(m_texts.begin(), m_texts.end(), [](const QString &text) { return text.isEmpty(); }))
        return {{}, tr("The field is empty: type a date.")};
    if (m_whole) {
        if (!m_whole->refusal.isEmpty())
            return refuse(m_whole->refusal, m_whole->refusalOfTime);
        return DateReading::read(m_sections, m_whole->texts, m_shown, m_locale, quote);
    }
    // Digits alone from the first section past a date's six are read by their count only.
    if (const QString run = DateWholeText::plain(m_run.keys());
        m_runStart == 0 && run.size() > 6 && DateSections::asciiDigits(run).size() == run.size()) {
        if (!m_sections.showsTime())
            return refuse(tr("digits alone are a date of 6 or 8"), false);
        if (!m_sections.shows(DateSections::Kind::Second))
            return refuse(tr("digits alone are a date of 6 or 8, or 10 or 12 with the time"), false);
        return refuse(
            tr("digits alone are a date of 6 or 8, or 10 or 12 with the time, or 14 with the seconds"),
            false);
    }
    if (const QString left = DateWholeText::plain(m_run.leftOver()); !left.isEmpty())
        return refuse(tr("it has no place for \"%1\"").arg(left), false);
    if (!m_run.hourRefusal().isEmpty())
        return refuse(m_run.hourRefusal(), true);
    if (!m_earlierRefusal.isEmpty())
        return {{}, m_earlierRefusal};
    return DateReading::read(m_sections, m_texts, m_shown, m_locale, quote);
}
