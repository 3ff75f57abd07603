#pragma once

#include <QLocale>
#include <QString>

#include <optional>

// The words a date is written with: month names and the AM/PM words, the locale's own (in every
// form it writes them) and the English ones, read case-insensitively by their letters.
namespace DateWords {

// The letters of a text as a word is compared: letters and their marks, lowered ("p. m." is "pm").
QString letters(const QString &text);
// The month (1-12) a name stands for, read by its letters and the number it may hold ("M12" is
// December); 0 for a text that is no month's name.
int monthNamed(const QString &text, const QLocale &locale);
// The month a name typed so far begins (the first in the year where several do); 0 for none.
int monthBegun(const QString &text, const QLocale &locale);
// True for PM, false for AM, nothing for letters that are no AM/PM word.
std::optional<bool> isPm(const QString &letters, const QLocale &locale);
// The same for letters that only begin a word: one of the two they begin alone, or the one
// they spell whole where both begin alike.
std::optional<bool> begunPm(const QString &letters, const QLocale &locale);
// Letters that begin some AM/PM word.
bool beginsAmPm(const QString &letters, const QLocale &locale);
// A character that may stand between a month's name's letters, no letter of it: a blank or
// punctuation ("Fĩi Dǝɓlii", "Sanda-Ɔpɛpɔn", "ມ.ກ.", Tibetan's tsheg, "pikítíkítie, oólí").
bool joinsName(char32_t character);

} // namespace DateWords
