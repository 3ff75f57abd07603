#pragma once

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>
#include <utility>

// What a whole date text says, read strictly and without the date field's own reader, to check what
// the field made of it: Qt's parser over the field's format, its four-digit-year twin and their
// variants of one letter and of two (a day "1" or "01"), a year of two digits where it shows four,
// month names in English too; digits alone by
// their count (the date's sections in the format's order, a year of two digits or four, then a
// 24-hour time); ISO. A two-digit year is the year nearest a year given (the one shown). Direction
// marks are no part of a date, and digits of any script are digits.
class StrictDateReader
{
public:
    // A wall date, and the time the text wrote (none for a text of a date alone).
    struct Reading
    {
        QDate date;
        std::optional<QTime> time;
        bool operator==(const Reading &other) const = default;
    };

    StrictDateReader(const QLocale &locale, const QString &format);

    bool showsTime() const { return m_showsTime; }
    bool showsSeconds() const { return m_showsSeconds; }
    // Every reading of the text, each once; a two-digit year nearest one of `nearYears`.
    QList<Reading> read(const QString &text, const QList<int> &nearYears) const;

    // A format's pieces in order: sections ("dd", "AP") and the literal texts between them.
    struct Piece
    {
        bool section;
        QString text;
    };
    static QList<Piece> piecesOf(const QString &format);
    // The format with a four-digit year where it shows two.
    static QString fourDigitYearTwin(const QString &format);
    // The text without direction marks and other format characters, trimmed.
    static QString plain(const QString &text);
    // The other shapes a whole date is written in with the field's sections in their order: its
    // format with a four-digit year and a comma after it (before the time), and the locale's long
    // date without the weekday, where only blanks and punctuation stand between its sections, with
    // the month's name long or short, the time after a comma.
    static QStringList otherShapes(const QLocale &locale, const QString &format);

private:
    void add(QList<Reading> &readings, const Reading &reading, bool twoDigitYear,
             const QList<int> &nearYears) const;
    void readFormats(QList<Reading> &readings, const QString &text, const QList<int> &nearYears) const;
    void readDigits(QList<Reading> &readings, const QString &digits, const QList<int> &nearYears) const;
    void readIso(QList<Reading> &readings, const QString &text) const;

    QLocale m_locale;
    QString m_format;
    QStringList m_formats;
    // The date's sections in the format's order: 'd', 'M' or 'y'.
    QList<char> m_dateOrder;
    bool m_showsTime = false;
    bool m_showsSeconds = false;
};
