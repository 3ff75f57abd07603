#pragma once

#include "PeriodClock.h"
#include "RecordStore.h"

#include <QDateTime>

#include <memory>

class Params;
class QObject;

// Ends the last calendar month: a dated snapshot of all stock, one round of depreciation of the
// unsold fixed assets per month behind, and the new last-closed-month mark, in one transaction
// (a savepoint when a posting has one open).
class MonthClosing
{
public:
    MonthClosing(RecordStore &store, const PeriodClock &clock = PeriodClock::system(),
                 QObject *notificationObject = nullptr);

    // What start-up does: whether the parameters could be read, whether the closing sheet is
    // offered, whether the day's rate download is due (otherwise the status line says so).
    struct Decision
    {
        std::unique_ptr<Params> params;
        QDateTime monthStart;
        bool offerClosing = false;
        bool refreshRates = false;
    };
    Decision checkPeriod() const;
    // The same over parameters the caller has just read.
    Decision checkPeriod(std::unique_ptr<Params> params) const;
    // The user's answer to the sheet: "Proceed" closes the month. False only when a closing
    // that was asked for failed (then the "Failed to close month" alert follows).
    bool answerPrompt(bool proceed, Decision &decision);

    // Closes the month before the one `date` falls in, with the snapshot dated 00:00 on day 1 of
    // `date`'s month, and records it in `params` (re-read first; a month found already closed is
    // left as it is).
    bool closePeriod(const QDateTime &date, Params &params);

    static QString promptMessage();
    static QString promptInformativeText();
    static QString proceedButton();
    static QString cancelButton();
    static QString failedMessage();
    static QString failedInformativeText();
    static QString closeButton();
    static QString upToDateStatus();

private:
    bool snapshotStock(const QDateTime &instant);
    bool depreciate(int rounds);
    bool recordClosedMonth(Params &stored, qint64 mark);

    RecordStore &m_store;
    const PeriodClock &m_clock;
    QObject *m_notificationObject;
};
