#pragma once

#include <PeriodClock.h>
#include <Subscription.h>

#include <QObject>
#include <QPointer>

#include <functional>

class Params;
class QAction;

// The notices of the rate download and of a newer version: the status line, the update sheet,
// the download page and the menu entry that checks again.
class UpdateNotices : public QObject
{
    Q_OBJECT

public:
    using StatusLine = std::function<void(const QString &)>;

    // `notificationObject` is the sender of the balance change that follows new rates.
    UpdateNotices(StatusLine statusLine, QObject *notificationObject, QObject *parent = nullptr);

    // Hears the rate and version notifications from now on, while it lives.
    void startListening();
    void setUpdateMenuItem(QAction *item) { m_updateMenuItem = item; }
    void setClock(const PeriodClock *clock) { m_clock = clock; }

    void updateCurrencies(const Params &params);
    void currenciesUpdated();
    void checkUpdate();
    void readyForUpdate();
    void informUserAboutUpdate(bool showSheet);
    void openDownloadPage(int answer);

private:
    StatusLine m_statusLine;
    QPointer<QObject> m_notificationObject;
    QPointer<QAction> m_updateMenuItem;
    const PeriodClock *m_clock = &PeriodClock::system();
    Subscription m_currencyUpdated;
    Subscription m_newVersion;
};
