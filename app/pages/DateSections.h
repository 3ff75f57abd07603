#pragma once

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QStringList>

#include <optional>

// The sections of a date field's display format ("dd.MM.yy HH:mm", "M/d/yy h:mm AP") and the
// literal texts between them, so that the field can show and read what is typed section by
// section. A letter the format does not know as a section ("B" in "yyyy/M/d Bh:mm", words in other
// scripts) is a literal, as the locale writes it. Formats with sections a user does not type (a
// weekday's name, milliseconds, a time zone) have none.
class DateSections
{
public:
    enum class Kind { Day, Month, MonthName, Year, Hour24, Hour12, Minute, Second, AmPm };

    struct Section
    {
        Kind kind;
        QString pattern; // "dd", "M", "yyyy", "AP", ...
    };

    static std::optional<DateSections> of(const QString &format);

    int count() const { return int(m_sections.size()); }
    const Section &at(int index) const { return m_sections.at(index); }
    int indexOf(Kind kind) const;
    bool shows(Kind kind) const { return indexOf(kind) >= 0; }
    bool showsTime() const { return shows(Kind::Hour24) || shows(Kind::Hour12) || shows(Kind::Minute); }
    // A key that ends a section: any blank or punctuation, and a letter of the format's literals
    // ("h" in "HH 'h' mm").
    bool isSeparator(char32_t typed) const;

    // The moment with one section stepped as the arrow keys step it: within its bounds (a day in
    // its month, an hour in its day), AM and PM by twelve hours. A date step lands on the day it
    // names or, where the zone skipped that day, the next one in its direction; the time kept where
    // it exists there (DayMoments::at), the day's first moment where the format shows no time. An
    // hour the clocks skip is stepped over. A step of the time moves the moment by the step where
    // the moment that far shows the day and the other sections as they were, from one pass of an
    // hour the clocks show twice into the other too; a wall time shown twice is otherwise read
    // nearer the moment stepped from. Never a moment that does not exist: invalid where there is
    // none to land on.
    QDateTime stepped(int index, const QDateTime &moment, int steps) const;

    // Each section's text for a moment, as the field shows it, in the locale's digits.
    QStringList textsOf(const QDateTime &moment, const QLocale &locale) const;
    // One section's text as the field writes it: a number at least as wide as its pattern (or
    // `width`) in the locale's digits; a month shown by name by its name (other digits as they
    // stand); the AM or PM word in the pattern's case.
    QString numberText(int index, int number, const QLocale &locale, int width = 0) const;
    QString monthText(int index, const QString &digits, const QLocale &locale) const;
    QString amPmText(int index, bool pm, const QLocale &locale) const;
    // The whole text for the sections' texts.
    QString joined(const QStringList &texts) const;
    // Where a section's text begins in the joined text, and the section a cursor position falls in.
    int startOf(int index, const QStringList &texts) const;
    int sectionAt(int position, const QStringList &texts) const;
    // The first section a selection [start, end) covers; over literals alone, the one at start.
    int firstSectionIn(int start, int end, const QStringList &texts) const;

    // ASCII digits written in the locale's digits ("2026" as "٢٠٢٦" in Egyptian Arabic).
    static QString localDigits(const QString &ascii, const QLocale &locale);
    // The digits of a text in any script, as ASCII digits; other characters are left out.
    static QString asciiDigits(const QString &text);

private:
    QDateTime onDay(const QDateTime &moment, const QDate &named, int steps) const;

    QList<Section> m_sections;
    // One more than the sections: before the first, between each two, after the last.
    QStringList m_literals;
};
