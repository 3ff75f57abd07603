#pragma once

#include "DateSections.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>

// Reads a date field's sections as typed: a year of two digits is the year nearest the one shown
// before (`shown`), one of four is that year (a day, month or time of more than two digits is none);
// a section the user emptied is refused, never filled from `shown`. A time shown without seconds has
// none. A day, month or time that does not exist gives no moment but the reason in words.
namespace DateReading {

struct Result
{
    QDateTime moment; // invalid when refused
    QString refusal;
};

// The refusal quotes `quoted`, what the user typed; where it is empty, it says it reads the field's
// text, the sections' texts as the field joins them.
Result read(const DateSections &sections, const QStringList &texts, const QDateTime &shown,
            const QLocale &locale, const QString &quoted = {});

// A refusal in words: "\"quoted\" is not a date: reason." (or "is not a time").
Result refused(const QString &quoted, const QString &reason, bool ofTime);
// The same for the field's text as read: "The field's text \"shown\" is not a date: reason."
Result refusedAsRead(const QString &shown, const QString &reason, bool ofTime);
// The field's text naming a day the clocks skip whole, refused as read.
Result refusedSkippedDay(const QString &shown);

} // namespace DateReading
