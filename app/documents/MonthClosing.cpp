#include "MonthClosing.h"

#include "Constants.h"
#include "NotificationCenter.h"
#include "Params.h"
#include "Period.h"
#include "PostingTexts.h"
#include "Property.h"
#include "StockHistory.h"
#include "StockRow.h"

#include <StoreTransaction.h>

using PostingTexts::tr;

MonthClosing::MonthClosing(RecordStore &store, const PeriodClock &clock, QObject *notificationObject)
    : m_store(store), m_clock(clock), m_notificationObject(notificationObject)
{}

MonthClosing::Decision MonthClosing::checkPeriod() const
{
    return checkPeriod(m_store.read<Params>(1));
}

MonthClosing::Decision MonthClosing::checkPeriod(std::unique_ptr<Params> params) const
{
    Decision decision;
    decision.params = std::move(params);
    if (!decision.params)
        return decision;
    // One instant and one zone for the whole decision, so a month or day turning over between
    // two of its questions cannot mix them (and the zone is looked up once).
    const FixedPeriodClock clock(m_clock.now(), m_clock.timeZone(), m_clock.locale());
    const QDateTime now = clock.now();
    decision.monthStart = Period::getMonthStartFromDate(now, clock);
    decision.offerClosing = !Period::isLastPeriodSaved(decision.params->lastPeriodSaved(), nullptr, clock);
    const QDateTime lastUpdate = QDateTime::fromSecsSinceEpoch(decision.params->lastCurrencyUpdate());
    decision.refreshRates = Period::clearDate(lastUpdate, clock) != Period::clearDate(now, clock);
    return decision;
}

bool MonthClosing::answerPrompt(bool proceed, Decision &decision)
{
    if (!proceed || !decision.params)
        return true;
    return closePeriod(decision.monthStart, *decision.params);
}

bool MonthClosing::closePeriod(const QDateTime &date, Params &params)
{
    // The check belongs inside the transaction, which holds the write lock: another process
    // may close the same month between a check made before it and the first write.
    StoreTransaction transaction(m_store.connector());
    if (!transaction.isOpen())
        return false;
    std::unique_ptr<Params> stored = m_store.read<Params>(params.id() == 0 ? 1 : params.id());
    if (!stored)
        return false;
    if (Period::isLastPeriodSaved(stored->lastPeriodSaved(), nullptr, m_clock)) {
        params.setLastPeriodSaved(stored->lastPeriodSaved());
        return transaction.commit();
    }
    const bool closed = snapshotStock(date) &&
                        depreciate(Period::depreciationRounds(stored->lastPeriodSaved(), m_clock)) &&
                        recordClosedMonth(*stored);
    if (!closed || !transaction.commit())
        return false;
    params.setLastPeriodSaved(stored->lastPeriodSaved());
    return true;
}

bool MonthClosing::snapshotStock(const QDateTime &date)
{
    const qint64 seconds = Period::wholeSeconds(date);
    const auto levels = m_store.query<StockRow>();
    // With no stock at all one empty row (no warehouse, no product) still dates the snapshot:
    // the end of the closed month is read from it in whatever zone the file is opened later.
    if (levels.empty() && !m_store.connector().readFailed()) {
        StockHistory empty;
        empty.setDate(seconds);
        return m_store.insert(empty);
    }
    for (const auto &level : levels) {
        StockHistory copy;
        copy.setDate(seconds);
        copy.setStockID(level->stockID());
        copy.setProductID(level->productID());
        copy.setAmount(level->amount());
        copy.setAmountReserved(level->amountReserved());
        if (!m_store.insert(copy))
            return false;
    }
    return true;
}

bool MonthClosing::depreciate(int rounds)
{
    for (int round = 0; round < rounds; ++round) {
        for (const auto &asset : m_store.query<Property>("WHERE sold_date=? AND current_cost>?", {0, 0})) {
            asset->proceedAmortization();
            if (!m_store.update(*asset))
                return false;
        }
    }
    return true;
}

bool MonthClosing::recordClosedMonth(Params &stored)
{
    stored.setLastPeriodSaved(Period::getPeriodToSave(m_clock));
    if (!m_store.update(stored))
        return false;
    NotificationCenter &center = NotificationCenter::defaultCenter();
    center.post(PropertiesChangedNotification, m_notificationObject);
    center.post(BalanceChangedNotification, m_notificationObject);
    return true;
}

QString MonthClosing::promptMessage()
{
    return tr("Need to close last month.");
}

QString MonthClosing::promptInformativeText()
{
    return tr(
        "Last month doesn't closed. Would you like to close it now?\nIMPORTANT! After this procedure you can "
        "not confirm any document with date from last month!");
}

QString MonthClosing::proceedButton()
{
    return tr("Proceed");
}

QString MonthClosing::cancelButton()
{
    return tr("Cancel");
}

QString MonthClosing::failedMessage()
{
    return tr("Failed to close month");
}

QString MonthClosing::failedInformativeText()
{
    return tr("For unknown reasons we can not close month. Please try later.");
}

QString MonthClosing::closeButton()
{
    return tr("Close");
}

QString MonthClosing::upToDateStatus()
{
    return tr("All currencies are up to date");
}
