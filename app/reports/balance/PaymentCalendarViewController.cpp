#include "PaymentCalendarViewController.h"

#include "PaymentCalendarReport.h"
#include "PaymentCalendarView.h"

#include <Constants.h>

PaymentCalendarViewController::PaymentCalendarViewController(PaymentCalendarView *view, QObject *parent)
    : ModelController(parent), m_view(view)
{
    m_run.setBuild([this](const ReportPeriod &, ReportRun &) {
        std::unique_ptr<ReportTable> table = PaymentCalendarReport::build(shell().connector());
        if (m_view)
            table->setColumns(m_view->calendarColumns());
        return table;
    });
    m_run.rebuildOn({ContragentBalanceChangedNotification, DocWithContragentChangedNotification});
    view->follow(m_run);
    view->setRowOpener([this](ReportRow &row) { openDocument(row); });
}

PaymentCalendarViewController::~PaymentCalendarViewController() = default;

void PaymentCalendarViewController::prepareReport()
{
    m_run.run({});
}

void PaymentCalendarViewController::openDocument(const ReportRow &row)
{
    const auto *line = qobject_cast<const PaymentCalendarRow *>(&row);
    if (line && line->document())
        shell().openDocWithID(line->document()->id, line->document()->kind.family());
}
