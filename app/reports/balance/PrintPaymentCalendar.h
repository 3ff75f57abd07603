#pragma once

#include <PrintReport.h>

class PaymentCalendarRow;

// The printed payment calendar: logo, "Payment Calendar", "Payment Calendar on date: " with
// the day of printing, and a ruled table of document date, document (wrapped), sum, due date,
// what we wait for and what waits for us. The open amounts of overdue documents print red; the
// closing lines print in the group font and colour, their names right-aligned.
class PrintPaymentCalendar : public PrintReport
{
    Q_OBJECT

public:
    explicit PrintPaymentCalendar(QObject *parent = nullptr);

    // The letterhead must be handed first; lays the lines out as they stand at `now`.
    void setLines(const QList<const PaymentCalendarRow *> &lines, const QDateTime &now);

    static PrintTableRow printRow(const PaymentCalendarRow &line, qint64 nowSeconds);
};
