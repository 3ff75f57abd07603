// Month marks, month closing at project opening, the status line's date helpers and the
// notices of rates and versions of MainViewController.
#include "MainViewController.h"

#include <AlertPresenter.h>
#include <Connector.h>
#include <Constants.h>
#include <CurrencyRatesDownload.h>
#include <Formatting.h>
#include <MonthClosing.h>
#include <NotificationCenter.h>
#include <Params.h>
#include <Period.h>
#include <RecordStore.h>
#include <ShellActions.h>
#include <UserDefaults.h>
#include <VersionCheck.h>
#include <WebPageOpener.h>

#include <QAction>
#include <QLocale>
#include <QUrl>

#include <memory>

QDateTime MainViewController::getStartPeriodDateFromDate(const QDateTime &date, const Params &) const
{
    return Period::getMonthStartFromDate(date, *m_clock);
}

double MainViewController::clearDate(const QDateTime &date) const
{
    return Period::clearDate(date, *m_clock);
}

QDate MainViewController::getLastComponents() const
{
    return Period::getLastComponents(*m_clock);
}

qint64 MainViewController::getPeriodToSave() const
{
    return Period::getPeriodToSave(*m_clock);
}

bool MainViewController::isLastPeriodSaved(qint64 mark, int *monthsBehind) const
{
    return Period::isLastPeriodSaved(mark, monthsBehind, *m_clock);
}

qint64 MainViewController::timeIntervalFromInt(qint64 mark) const
{
    return Period::timeIntervalFromInt(mark, *m_clock);
}

void MainViewController::checkPeriod()
{
    RecordStore store(Connector::sharedInstance());
    MonthClosing closing(store, *m_clock, this);
    MonthClosing::Decision decision = closing.checkPeriod();
    if (!decision.params)
        return;
    std::shared_ptr<Params> params(std::move(decision.params));
    if (decision.offerClosing) {
        AlertRequest request;
        request.style = AlertRequest::Style::Informational;
        request.messageText = MonthClosing::promptMessage();
        request.informativeText = MonthClosing::promptInformativeText();
        request.buttons = {MonthClosing::proceedButton(), MonthClosing::cancelButton()};
        QPointer<MainViewController> self(this);
        const QDateTime monthStart = decision.monthStart;
        AlertPresenter::current().beginSheet(request, ShellActions::current().mainWindow(),
                                             [self, monthStart, params](int answer) {
                                                 if (self)
                                                     self->monthClosingAnswered(answer, monthStart, *params);
                                             });
    }
    if (decision.refreshRates)
        updateCurrencies(*params);
    else
        setStateString(MonthClosing::upToDateStatus());
}

void MainViewController::monthClosingAnswered(int answer, const QDateTime &periodStart, Params &params)
{
    if (answer != AlertRequest::firstButton)
        return;
    if (closePeriod(periodStart, params))
        return;
    AlertRequest request;
    request.style = AlertRequest::Style::Warning;
    request.messageText = MonthClosing::failedMessage();
    request.informativeText = MonthClosing::failedInformativeText();
    request.buttons = {MonthClosing::closeButton()};
    AlertPresenter::current().runModal(request);
}

bool MainViewController::closePeriod(const QDateTime &periodStart, Params &params)
{
    RecordStore store(Connector::sharedInstance());
    return MonthClosing(store, *m_clock, this).closePeriod(periodStart, params);
}

void MainViewController::updateCurrencies(const Params &params)
{
    CurrencyRatesDownload::updateCurrencies(Connector::sharedInstance(), params, *m_clock);
}

void MainViewController::currenciesUpdated()
{
    setStateString(tr("All currencies updated at: ") + Formatting::shortDateTimeText(m_clock->now()));
    NotificationCenter::defaultCenter().post(BalanceChangedNotification, this);
}

void MainViewController::checkUpdate()
{
    VersionCheck::checkUpdate(*m_clock);
}

void MainViewController::readyForUpdate()
{
    informUserAboutUpdate(UserDefaults::standard().boolForKey(QStringLiteral("showUpdateWindow")));
    if (m_updateMenuItem)
        m_updateMenuItem->setEnabled(true);
}

void MainViewController::informUserAboutUpdate(bool showSheet)
{
    if (!showSheet) {
        setStateString(tr("Update available."));
        return;
    }
    AlertRequest request;
    request.style = AlertRequest::Style::Informational;
    request.messageText = tr("Update available.");
    request.informativeText = tr("New version of application is available. Would you like to download it?");
    request.buttons = {tr("Go"), tr("Cancel")};
    QPointer<MainViewController> self(this);
    AlertPresenter::current().beginSheet(request, ShellActions::current().mainWindow(), [self](int answer) {
        if (self)
            self->openDownloadPage(answer);
    });
}

void MainViewController::openDownloadPage(int answer)
{
    if (answer != AlertRequest::firstButton)
        return;
    const QStringList languages = QLocale().uiLanguages();
    const QString base = webSiteBase(!languages.isEmpty() && languages.constFirst() == QLatin1String("ru"));
    if (!base.isEmpty())
        WebPageOpener::current().openUrl(QUrl(base + QStringLiteral("/tarvik_one/download/")));
}
