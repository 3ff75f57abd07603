#pragma once

#include "DateSections.h"

#include <QLocale>
#include <QStringList>

// What keys typed into a date field make of its sections' texts, read afresh from the first key
// at every key: digits fill the section they are typed in and go on when it is full, a separator
// ends a section (one typed just after a full section went on is the one passed already), "a" and
// "p" set AM and PM, and a month shown by name takes its number or the start of its name. A
// section takes two digits; a year takes up to four, but in digits typed without separators it
// takes four only when there are more digits than a date with a two-digit year holds (or the
// digits begin at the year and are no more than a year), so "1412260905" is 14.12.26 09:05 and
// "141220260905" is 14.12.2026 09:05.
class DateTyping
{
public:
    DateTyping(const DateSections &sections, const QLocale &locale, const QStringList &texts, int section);

    void type(QChar typed);
    // Backspace: the last key typed is taken back; with none, the section is emptied.
    void erase();

    bool hasKeys() const { return !m_keys.isEmpty(); }
    const QStringList &texts() const { return m_texts; }
    // The section the next key goes to.
    int section() const { return m_section; }
    // The last key filled its section and went on to the next.
    bool wentOn() const { return m_wentOn; }

private:
    void replay();
    void typeDigit(QChar digit);
    void typeMonthDigit(QChar digit);
    void typeSeparator();
    void typeLetter(QChar letter);
    void goOn();
    int yearDigits() const;
    int digitsOf(DateSections::Kind kind) const;

    DateSections m_sections;
    QLocale m_locale;
    QStringList m_startTexts;
    int m_start = 0;
    QString m_keys;

    QStringList m_texts;
    int m_section = 0;
    bool m_wentOn = false;
    // What was typed into the current section so far (a month shown by name keeps its digits here).
    QString m_typedHere;
};
