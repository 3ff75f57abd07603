#include "MonthClosingPrompt.h"

#include <AlertPresenter.h>
#include <Connector.h>
#include <MonthClosing.h>
#include <Params.h>
#include <RecordStore.h>
#include <ShellActions.h>

#include <memory>

MonthClosingPrompt::MonthClosingPrompt(StatusLine statusLine, RatesRefresh refreshRates,
                                       QObject *notificationObject, QObject *parent)
    : QObject(parent), m_statusLine(std::move(statusLine)), m_refreshRates(std::move(refreshRates)),
      m_notificationObject(notificationObject)
{}

void MonthClosingPrompt::checkPeriod(std::unique_ptr<Params> read)
{
    RecordStore store(Connector::sharedInstance());
    MonthClosing closing(store, *m_clock, m_notificationObject);
    MonthClosing::Decision decision = closing.checkPeriod(std::move(read));
    if (!decision.params)
        return;
    std::shared_ptr<Params> params(std::move(decision.params));
    if (decision.offerClosing) {
        AlertRequest request;
        request.style = AlertRequest::Style::Informational;
        request.messageText = MonthClosing::promptMessage();
        request.informativeText = MonthClosing::promptInformativeText();
        request.buttons = {MonthClosing::proceedButton(), MonthClosing::cancelButton()};
        request.cancelAnswer = AlertRequest::secondButton;
        QPointer<MonthClosingPrompt> self(this);
        const QDateTime monthStart = decision.monthStart;
        AlertPresenter::current().beginSheet(request, ShellActions::current().mainWindow(),
                                             [self, monthStart, params](int answer) {
                                                 if (self)
                                                     self->monthClosingAnswered(answer, monthStart, *params);
                                             });
    }
    if (decision.refreshRates)
        m_refreshRates(*params);
    else
        m_statusLine(MonthClosing::upToDateStatus());
}

void MonthClosingPrompt::monthClosingAnswered(int answer, const QDateTime &periodStart, Params &params)
{
    if (answer != AlertRequest::firstButton)
        return;
    if (closePeriod(periodStart, params))
        return;
    AlertRequest request;
    request.style = AlertRequest::Style::Warning;
    request.messageText = MonthClosing::failedMessage();
    request.informativeText = MonthClosing::failedInformativeText();
    if (Connector::sharedInstance().writeFailed())
        request.informativeText += QLatin1Char('\n') + Connector::sharedInstance().writeFailureText();
    request.buttons = {MonthClosing::closeButton()};
    AlertPresenter::current().runModal(request);
}

bool MonthClosingPrompt::closePeriod(const QDateTime &periodStart, Params &params)
{
    RecordStore store(Connector::sharedInstance());
    return MonthClosing(store, *m_clock, m_notificationObject).closePeriod(periodStart, params);
}
