#pragma once

#include "DateSections.h"

#include <QList>
#include <QLocale>
#include <QStringList>

#include <optional>

// What keys typed into a date field make of its sections' texts, read afresh from the first key
// at every key; a pasted text is read as the same keys typed at once. A separator ends a section,
// and the separators after a section that went on are its literal (". " in "yyyy. MM. dd."); once
// the keys hold a separator, the digits between two are one section's, however many. Digits alone
// fill the section they are typed in and go on when it is full, read by their number: from the
// day, six are a date with a two-digit year and eight one with a four-digit year, ten and twelve
// the same followed by the time. A month, shown by name or by number, takes its number or the start
// of its name (the locale's or the English one, as DateWords reads a pasted name): letters typed
// on it are its name and nothing else, blanks and punctuation between them too ("Sanda-Ɔpɛpɔn").
// Elsewhere a letter that begins the locale's AM or PM word (or the English one) sets it, read word
// by word (오전 and 오후 share their first letter); a 24-hour field takes a whole AM/PM word on its
// hour. An hour typed on a 12-hour field keeps the half of the day shown, unless no hour of
// that half is it (0, 13-23); digits alone from the first section are a whole date, on a 24-hour clock.
// A text written "2026-12-15" (a time after it or not) is that date in every locale. What no
// section takes (a digit after the last section, a word that is none of these) is left over.
class DateTyping
{
public:
    DateTyping(const DateSections &sections, const QLocale &locale, const QStringList &texts, int section);

    // One key's text, or a pasted text.
    void type(const QString &typed);
    // Backspace: the last key typed is taken back; with none, the section is emptied.
    void erase();

    bool hasKeys() const { return !m_keys.isEmpty(); }
    qsizetype keyCount() const { return m_keys.size(); }
    // The keys typed, as one text.
    QString keys() const;
    const QStringList &texts() const { return m_state.texts; }
    // The section the next key goes to.
    int section() const { return m_state.section; }
    // The last key filled its section and went on to the next.
    bool wentOn() const { return m_state.wentOn; }
    // The keys from the first one no section takes ("" when every key has its place).
    QString leftOver() const;
    // Why an AM/PM word cannot stand with the hour of a 24-hour field ("" when it can, or is none).
    QString hourRefusal() const { return m_hourRefusal; }

    // A 12-hour field's hour read on a 24-hour clock, as digits alone say it: 00 and 12-23 set the
    // AM/PM word ("1231" is 12:31 PM, "0930" 9:30 AM, whichever half was shown).
    static void takeHourOnDayClock(const DateSections &sections, QStringList &texts, const QLocale &locale);
    // A 12-hour field's hour as typed on it: the AM/PM word shown stays, unless the hour is one of
    // the other half alone (0 is 12 AM, 13-23 are PM).
    static void takeHourKeepingHalf(const DateSections &sections, QStringList &texts, const QLocale &locale);

private:
    // Where the reading of the keys stood before the last key: the next key goes on from there
    // (the last one is read again: an "h" reads by the key after it).
    struct Reached
    {
        QStringList texts;
        int section = 0;
        bool wentOn = false;
        // The section was reached by going on and nothing is typed into it yet: separators typed
        // now are the literal before it.
        bool inLiteral = false;
        // What was typed into the current section so far: ASCII digits, or the letters of a
        // month's name or of an AM/PM word.
        QString typedHere;
        // The sections digits were typed into, one bit each.
        quint64 filled = 0;
        // A separator ended the last section: any digit or word after it is left over.
        bool pastLast = false;
        // The first key left over (-1: none), and where the word read began.
        qsizetype leftAt = -1;
        qsizetype wordAt = 0;
        // A word no section took yet: an AM/PM word in a 24-hour field, or left over.
        QString word;
        std::optional<bool> pmWord;
        // A year was typed by the keys.
        bool yearRead = false;
        // The AM/PM word shown before the digits typed on a 12-hour field's hour.
        QString halfBeforeHour;
    };

    void replay();
    bool readsDayClock() const;
    void readFrom(qsizetype first);
    void readKey(char32_t key);
    void endKeys();
    Reached reached() const;
    void goBackTo(const Reached &reached);
    void typeDigit(int digit);
    void typeMonthDigit(int digit);
    void typeNameDigit(int digit);
    void takeTypedHour();
    void typeSeparator(char32_t key);
    bool onMonth() const;
    bool nameBegun() const;
    bool insideMonthName() const;
    bool passes(char32_t key) const;

    void typeLetter(char32_t letter);
    bool typeMonthLetter(char32_t letter);
    bool typeAmPm(char32_t letter);
    bool continuesWord(char32_t separator) const;
    void endWord();
    void takeWordOnHour();
    void leave();
    void goOn();
    int yearDigits(const QString &digits) const;
    int digitsOf(DateSections::Kind kind);

    DateSections m_sections;
    QLocale m_locale;
    QStringList m_startTexts;
    int m_start = 0;
    QList<char32_t> m_keys;
    // The keys' digits as ASCII digits.
    QString m_digits;
    // Where the next key's reading goes back to: the state before a key, and that key.
    struct Resume
    {
        Reached reached;
        qsizetype key = 0;
    };
    std::optional<Resume> m_resume;

    // Where the reading of the keys stands now.
    Reached m_state;
    // The keys hold a separator: digits do not go on by their number.
    bool m_separated = false;
    // The digits a year takes, decided once for the keys.
    int m_yearDigits = 4;
    // Digits alone from the first section: a whole date, its hour on a 24-hour clock.
    bool m_dayClock = false;
    // The key being read.
    qsizetype m_at = 0;
    QString m_hourRefusal;
};
