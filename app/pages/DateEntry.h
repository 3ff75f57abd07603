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
// says. The typing is runs of keys and pastes, each begun in the section the cursor stood in (the
// field's entry, a click, Left, Right, Home or End begin a new one; what earlier runs typed stays
// shown). The current run's text read whole (DateWholeText) is the date wherever it began;
// otherwise it fills the sections from where it began (DateTyping), each taking only what fits
// it, and the sections so shown are read strictly (DateReading). What no section takes is refused
// in words, as is a day, month or time that does not exist; a refusal quotes what the user typed.
class DateEntry
{
public:
    // `shown`: the sections' texts when the typing began; `before`: the value then.
    DateEntry(const DateSections &sections, const QLocale &locale, const QStringList &shown,
              const QDateTime &before, int section);

    // A new run, from a section the user chose.
    void beginRun(int section);
    // Keys typed: one key's text, or several.
    void type(const QString &keys);
    // A pasted text: the current run goes on with it where the two make a whole date; otherwise it
    // is a run of its own.
    void paste(const QString &text);
    // Backspace or Delete: the last key of the run taken back; with none, its section emptied.
    void erase();
    // Ctrl+A, then Backspace or Delete: every section emptied, the next keys from the first.
    void clear();

    bool hasKeys() const { return m_runs > 0 || m_run.hasKeys(); }
    // The sections' texts to show, and the section the next key goes to.
    QStringList texts() const;
    int section() const { return m_run.section(); }
    // The last key filled its section and went on to the next.
    bool wentOn() const { return m_run.wentOn(); }

    // The moment typed, or the refusal in words.
    DateReading::Result reading() const;
    // What a refusal quotes: the run's text as typed where it was the only one and began at the
    // first section or left something over, the field's text as shown otherwise.
    QString quoted() const;

private:
    std::optional<DateWholeText::Reading> wholeReading() const;

    DateSections m_sections;
    QLocale m_locale;
    QDateTime m_before;
    // The sections' texts when the run began.
    QStringList m_runTexts;
    int m_runStart = 0;
    DateTyping m_run;
    // Runs typed before the current one, and the refusal of what they left over.
    int m_runs = 0;
    QString m_earlierRefusal;
};
