#pragma once

#include "ClockZone.h"

#include <QDateTime>

// A document's due date: the deferment in calendar days after the document's date, counted in
// the clock's time zone with the time of day kept (a day across a clock change is not
// 86,400 s). Save, print and posting all count it here, so they never disagree.
class DueDate
{
public:
    static QDateTime after(const QDateTime &date, qint64 days, const ClockZone &zone);
    // The deferment a stored due date gives back: calendar days from the date to it, 0 unless
    // it lies later.
    static qint64 daysAfter(const QDateTime &date, const QDateTime &due, const ClockZone &zone);
};
