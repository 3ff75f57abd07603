#pragma once

#include <ReportPage.h>

#include <memory>

class PaymentCalendarRow;
class PeriodClock;
class PrintPaymentCalendar;

// The payment calendar page: one line per open document, oldest first, then "TOTAL:" and
// "SALDO:". The open amounts of a document whose due second has passed stand in red; the
// closing lines in blue bold oblique type, their names right-aligned. A double click opens the
// line's document.
class PaymentCalendarView : public ReportPage
{
    Q_OBJECT

public:
    explicit PaymentCalendarView(QWidget *parent = nullptr);
    ~PaymentCalendarView() override;

    // "Now" of the overdue marks and the printout; the system clock unless a test sets one.
    void setClock(const PeriodClock *clock) { periodBar()->setClock(clock); }
    QList<ReportColumn> calendarColumns() const;

    // The lines shown, in display order.
    QList<const PaymentCalendarRow *> rows() const;
    void print(QObject *sender) override;
    std::unique_ptr<PrintPaymentCalendar> printout() const;

protected:
    QStringList exportCells(const QObject &record) const override;

private:
    QVariant styleOf(const ModelsProtocol &row, const QString &identifier, int role) const;
};
