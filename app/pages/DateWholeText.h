#pragma once

#include "DateSections.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

// Reads a text as one whole date in a field's format, or finds it is none. Direction marks and other
// format characters and the outer blanks aside, a whole date is one of:
// - the field's sections in order: numbers of one or two digits in any script (a year of two or
//   four), a month by its number or its name (the locale's forms and the English ones), separated
//   by any punctuation, blanks or letters of the format's literals; an AM/PM word where the format
//   has it, before the hour or after the last time number, in a 24-hour field too. It may end after
//   the date (the time as shown) or leave out the seconds.
// - digits alone, read by their count: six a date with a two-digit year, eight one with a
//   four-digit year, ten and twelve the same and the hour and minute, fourteen with the seconds.
// - "2026-12-15", with or without a time ("T09:05" or " 09:05:33"), in every locale; a time or
//   seconds where the field shows none are refused, as the same part written the locale's way is.
// The reading is the sections' texts, to be read to a moment or a refusal by DateReading.
namespace DateWholeText {

// The shapes a whole date may have, by how it came in.
enum class Shapes {
    // Typed from the first section or over the whole text, or pasted: the format's sections with
    // any punctuation or blanks between, digits alone by their count, ISO.
    Lenient,
    // Typed after a click on a later section: the field's own format (its literals between the
    // sections, a month shown by name by its name, the year as wide as shown) or its four-digit-year
    // twin, ISO; digits alone are no whole date there.
    OwnFormat,
};

struct Reading
{
    QStringList texts;
    // Why the text, a date in its shape, is none ("" when it is one): an AM/PM word with an hour
    // it does not name in a 24-hour field, a part the field does not show.
    QString refusal;
    bool refusalOfTime = false;
};

std::optional<Reading> read(const DateSections &sections, const QLocale &locale, const QString &text,
                            const QStringList &shown, Shapes shapes = Shapes::Lenient);

// An AM or PM word typed into a 24-hour field, on the hour its texts show (1-12): the hour of the
// afternoon or the morning; why not, for another hour.
QString wordOnHour(const DateSections &sections, bool pm, QStringList &texts, const QLocale &locale);

// The text without direction marks and other format characters, and without outer blanks.
QString plain(const QString &text);

} // namespace DateWholeText
