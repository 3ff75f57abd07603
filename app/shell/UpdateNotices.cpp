#include "UpdateNotices.h"

#include "WebSite.h"

#include <AlertPresenter.h>
#include <Connector.h>
#include <Constants.h>
#include <CurrencyRatesDownload.h>
#include <Formatting.h>
#include <NotificationCenter.h>
#include <ShellActions.h>
#include <UserDefaults.h>
#include <VersionCheck.h>
#include <WebPageOpener.h>

#include <QAction>
#include <QLocale>
#include <QUrl>

UpdateNotices::UpdateNotices(StatusLine statusLine, QObject *notificationObject, QObject *parent)
    : QObject(parent), m_statusLine(std::move(statusLine)), m_notificationObject(notificationObject)
{}

void UpdateNotices::startListening()
{
    NotificationCenter &center = NotificationCenter::defaultCenter();
    m_currencyUpdated =
        center.observe(CurrencyUpdatedNotification, [this](const Notification &) { currenciesUpdated(); });
    m_newVersion =
        center.observe(HasNewVersionNotification, [this](const Notification &) { readyForUpdate(); });
}

void UpdateNotices::updateCurrencies(const Params &params)
{
    QPointer<UpdateNotices> self(this);
    const auto failed = [self] {
        if (self)
            self->m_statusLine(
                tr("Currency rates could not be updated; the stored rates stay as they were."));
    };
    if (!CurrencyRatesDownload::updateCurrencies(Connector::sharedInstance(), params, *m_clock, failed))
        failed();
}

void UpdateNotices::currenciesUpdated()
{
    m_statusLine(tr("All currencies updated at: ") + Formatting::shortDateTimeText(m_clock->now()));
    NotificationCenter::defaultCenter().post(BalanceChangedNotification, m_notificationObject);
}

void UpdateNotices::checkUpdate()
{
    VersionCheck::checkUpdate(*m_clock);
}

void UpdateNotices::readyForUpdate()
{
    informUserAboutUpdate(UserDefaults::standard().boolForKey(QStringLiteral("showUpdateWindow")));
    if (m_updateMenuItem)
        m_updateMenuItem->setEnabled(true);
}

void UpdateNotices::informUserAboutUpdate(bool showSheet)
{
    if (!showSheet) {
        m_statusLine(tr("Update available."));
        return;
    }
    AlertRequest request;
    request.style = AlertRequest::Style::Informational;
    request.messageText = tr("Update available.");
    request.informativeText = tr("New version of application is available. Would you like to download it?");
    request.buttons = {tr("Go"), tr("Cancel")};
    request.cancelAnswer = AlertRequest::secondButton;
    QPointer<UpdateNotices> self(this);
    AlertPresenter::current().beginSheet(request, ShellActions::current().mainWindow(), [self](int answer) {
        if (self)
            self->openDownloadPage(answer);
    });
}

void UpdateNotices::openDownloadPage(int answer)
{
    if (answer != AlertRequest::firstButton)
        return;
    const QStringList languages = QLocale().uiLanguages();
    const QString base = WebSite::base(!languages.isEmpty() && languages.constFirst() == QLatin1String("ru"));
    if (!base.isEmpty())
        WebPageOpener::current().openUrl(QUrl(base + QStringLiteral("/tarvik_one/download/")));
}
