#pragma once

#include "DateSections.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>

// Reads a date field's sections as typed: a year of two digits is of the century shown before,
// one of four is that year; a section left empty keeps what was shown before (`shown`). A time
// shown without seconds has none. A day, month or time that does not exist gives no moment but
// the reason in words.
namespace DateReading {

struct Result
{
    QDateTime moment; // invalid when refused
    QString refusal;
};

Result read(const DateSections &sections, const QStringList &texts, const QDateTime &shown,
            const QLocale &locale);

} // namespace DateReading
