#include "DateEntry.h"

#include <QCoreApplication>

DateEntry::DateEntry(const DateSections &sections, const QLocale &locale, const QStringList &shown,
                     const QDateTime &before, int section)
    : m_sections(sections), m_locale(locale), m_before(before), m_runTexts(shown), m_runStart(section),
      m_run(sections, locale, shown, section)
{}

void DateEntry::beginRun(int section)
{
    if (m_run.hasKeys()) {
        const bool whole = wholeReading().has_value();
        if (whole)
            m_earlierRefusal.clear();
        else if (!m_run.leftOver().isEmpty() || !m_run.hourRefusal().isEmpty())
            m_earlierRefusal = reading().refusal;
        m_runTexts = texts();
        ++m_runs;
    }
    m_runStart = section;
    m_run = DateTyping(m_sections, m_locale, m_runTexts, section);
}

void DateEntry::type(const QString &keys)
{
    m_run.type(keys);
}

void DateEntry::paste(const QString &text)
{
    if (m_run.hasKeys()) {
        DateTyping joined = m_run;
        joined.type(text);
        if (DateWholeText::read(m_sections, m_locale, joined.keys(), m_runTexts)) {
            m_run = joined;
            return;
        }
        beginRun(m_run.section());
    }
    m_run.type(text);
}

void DateEntry::erase()
{
    if (!m_run.hasKeys() && m_run.section() < m_runTexts.size())
        m_runTexts[m_run.section()].clear();
    m_run.erase();
}

void DateEntry::clear()
{
    m_runTexts = QStringList(m_sections.count(), QString());
    m_runs = 0;
    m_earlierRefusal.clear();
    m_runStart = 0;
    m_run = DateTyping(m_sections, m_locale, m_runTexts, 0);
}

std::optional<DateWholeText::Reading> DateEntry::wholeReading() const
{
    if (!m_run.hasKeys())
        return std::nullopt;
    return DateWholeText::read(m_sections, m_locale, m_run.keys(), m_runTexts);
}

QStringList DateEntry::texts() const
{
    if (const std::optional<DateWholeText::Reading> whole = wholeReading())
        return whole->texts;
    return m_run.texts();
}

QString DateEntry::quoted() const
{
    if (const std::optional<DateWholeText::Reading> whole = wholeReading())
        return m_sections.joined(whole->texts);
    const QString run = DateWholeText::plain(m_run.keys());
    if (!run.isEmpty() && ((m_runs == 0 && m_runStart == 0) || !m_run.leftOver().isEmpty()))
        return run;
    return m_sections.joined(m_run.texts());
}

DateReading::Result DateEntry::reading() const
{
    const QString quote = quoted();
    if (const std::optional<DateWholeText::Reading> whole = wholeReading()) {
        if (!whole->hourRefusal.isEmpty())
            return DateReading::refused(quote, whole->hourRefusal, true);
        return DateReading::read(m_sections, whole->texts, m_before, m_locale, quote);
    }
    // Digits alone past a date's six are read by their count only: a time of one digit is none.
    if (const QString run = DateWholeText::plain(m_run.keys());
        run.size() > 6 && DateSections::asciiDigits(run).size() == run.size())
        return DateReading::refused(
            quote,
            QCoreApplication::translate("DateField",
                                        "digits alone are a date of 6 or 8, or 10 or 12 with the time"),
            false);
    if (const QString left = DateWholeText::plain(m_run.leftOver()); !left.isEmpty())
        return DateReading::refused(
            quote, QCoreApplication::translate("DateField", "it has no place for \"%1\"").arg(left), false);
    if (!m_run.hourRefusal().isEmpty())
        return DateReading::refused(quote, m_run.hourRefusal(), true);
    if (!m_earlierRefusal.isEmpty())
        return {{}, m_earlierRefusal};
    return DateReading::read(m_sections, m_run.texts(), m_before, m_locale, quote);
}
