#pragma once

#include <ModelController.h>
#include <ReportRun.h>

#include <QPointer>

class PaymentCalendarView;
class ReportRow;

// Builds the payment calendar once a project is open and again after counterparty balances or
// counterparty documents change (once per turn of the event loop, after the posting that
// announced them has ended); a double click opens the line's document.
class PaymentCalendarViewController : public ModelController
{
    Q_OBJECT

public:
    explicit PaymentCalendarViewController(PaymentCalendarView *view, QObject *parent = nullptr);
    ~PaymentCalendarViewController() override;

    PaymentCalendarView *view() const { return m_view; }
    ReportRun &run() { return m_run; }

    void prepareReport();
    // Opens the editor of a document line; the closing lines open nothing.
    void openDocument(const ReportRow &row);

private:
    QPointer<PaymentCalendarView> m_view;
    ReportRun m_run;
};
