#pragma once

#include <PeriodClock.h>

#include <QDateTime>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class Params;

// The month closing offered when a project opens: the sheet that asks, the closing itself and
// the alert when it fails; then the rate refresh when it is due, or the "up to date" status.
class MonthClosingPrompt : public QObject
{
    Q_OBJECT

public:
    using StatusLine = std::function<void(const QString &)>;
    using RatesRefresh = std::function<void(const Params &)>;

    // `notificationObject` is the sender of what the closing posts.
    MonthClosingPrompt(StatusLine statusLine, RatesRefresh refreshRates, QObject *notificationObject,
                       QObject *parent = nullptr);

    void setClock(const PeriodClock *clock) { m_clock = clock; }

    // Offers the month closing over the parameters the caller has just read.
    void checkPeriod(std::unique_ptr<Params> params);
    void monthClosingAnswered(int answer, const QDateTime &periodStart, Params &params);
    bool closePeriod(const QDateTime &periodStart, Params &params);

private:
    StatusLine m_statusLine;
    RatesRefresh m_refreshRates;
    QPointer<QObject> m_notificationObject;
    const PeriodClock *m_clock = &PeriodClock::system();
};
