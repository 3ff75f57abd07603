#pragma once

#include "DateReading.h"
#include "DateSections.h"
#include "DateTyping.h"
#include "DateWholeText.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>

#include <optional>

// What the user typed into a date field since entering it (or since Ctrl+A), and the one date it
// says. The typing is runs of keys, each begun in the section the cursor stood in (the field's
// entry, a click, Left, Right, Home or End begin a new one; what earlier runs typed stays shown),
// and pastes. A run begun at the first section (or over the whole text) read whole
// (DateWholeText) is the date: as the locale writes it with any punctuation, digits alone by their
// count, or ISO. A run begun later is read whole only in the field's own format, its
// four-digit-year twin or ISO; otherwise it fills the sections from where it began (DateTyping),
// each taking only what fits it, and the sections so shown are read strictly (DateReading). A paste
// is read by itself: a whole date, read as the same keys typed over the whole text are, wherever
// the cursor stood, or a part that fits the section selected; anything else is refused in words
// and changes nothing, the typing in progress included. What no section takes is refused in words,
// as is a day, month or time that does not exist, a section the user emptied, and a text longer
// than any date (at once, unread). A refusal quotes what was typed, or says it reads the field's
// text. Every change is read once; the accessors give what it read.
class DateEntry
{
public:
    // `shown`: the sections' texts when the typing began; `before`: the value then.
    DateEntry(const DateSections &sections, const QLocale &locale, const QStringList &shown,
              const QDateTime &before, int section);

    // The most characters a run or a paste has to be read: more than twice the longest text any
    // locale's format writes.
    static constexpr qsizetype longestDate = 96;

    // A new run, from a section the user chose.
    void beginRun(int section);
    // Keys typed: one key's text, or several.
    void type(const QString &keys);
    // A pasted text, read by itself: taken, or refused and the entry left as it was. Why it was
    // refused, in words; "" where it was taken.
    QString paste(const QString &text);
    // Backspace or Delete: the last key of the run taken back; with none, its section emptied.
    void erase();
    // Ctrl+A, then Backspace or Delete: every section emptied, the next keys from the first.
    void clear();

    bool hasKeys() const { return m_runs > 0 || m_run.hasKeys() || m_overflow > 0; }
    // The sections' texts to show, and the section the next key goes to.
    const QStringList &texts() const { return m_texts; }
    int section() const { return m_run.section(); }
    // The last key filled its section and went on to the next.
    bool wentOn() const { return m_run.wentOn(); }

    // The moment typed, or the refusal in words.
    const DateReading::Result &reading() const { return m_reading; }
    // What a refusal quotes: what was typed where the typing is one run (or a paste), the field's
    // text as shown otherwise.
    QString quoted() const { return m_typedQuote.isEmpty() ? m_sections.joined(m_texts) : m_typedQuote; }

private:
    // A pasted text's reading, kept until the next key.
    struct Pasted
    {
        QString quote;
        // A whole date: it decides every section, whatever earlier runs left over.
        bool whole = false;
    };
    // What a paste makes of the sections, or why it is refused.
    struct PasteReading
    {
        Pasted pasted;
        QStringList texts;
        QString refusal;
    };

    void read();
    DateReading::Result readRun() const;
    QString runQuote() const;
    std::optional<QString> partFor(const QString &text) const;
    std::optional<QString> monthNameFor(const QString &text) const;
    PasteReading pasted(const QString &text) const;
    void closeRun(const QStringList &texts);
    void followShownYear(const QStringList &texts);
    bool refusedForWhatIsNotShown() const;

    DateSections m_sections;
    QLocale m_locale;
    // The value when the typing began, its year moved to that of the date the sections showed when the
    // run began: the base a two-digit year is read near.
    QDateTime m_shown;
    // The sections' texts when the run began.
    QStringList m_runTexts;
    int m_runStart = 0;
    DateTyping m_run;
    // Keys typed past the longest date: counted, never read.
    qsizetype m_overflow = 0;
    // Runs typed before the current one, and the refusal of what they left over.
    int m_runs = 0;
    QString m_earlierRefusal;
    std::optional<Pasted> m_pasted;

    // What the last change read.
    std::optional<DateWholeText::Reading> m_whole;
    QStringList m_texts;
    QString m_typedQuote;
    DateReading::Result m_reading;
};
