#include "MonthClosing.h"

#include "Constants.h"
#include "NotificationCenter.h"
#include "Params.h"
#include "Period.h"
#include "PostingTexts.h"
#include "Property.h"
#include "StockHistory.h"
#include "StockMovements.h"

#include <SqlInList.h>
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
    const QDateTime lastUpdate =
        QDateTime::fromSecsSinceEpoch(decision.params->lastCurrencyUpdate(), Qt::UTC);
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
    // The month before the date's closes, whenever the closing runs: a sheet answered after
    // midnight closes the month it asked about, and the mark and the snapshot's instant (the
    // end of the month marked) always agree.
    const QDateTime monthEnd = Period::getMonthStartFromDate(date, m_clock);
    const FixedPeriodClock atMonthEnd(monthEnd, m_clock.timeZone(), m_clock.locale());
    // The check belongs inside the transaction, which holds the write lock: another process
    // may close the same month between a check made before it and the first write.
    StoreTransaction transaction(m_store.connector());
    if (!transaction.isOpen())
        return false;
    std::unique_ptr<Params> stored = m_store.read<Params>(params.id() == 0 ? 1 : params.id());
    if (!stored)
        return false;
    if (Period::isLastPeriodSaved(stored->lastPeriodSaved(), nullptr, atMonthEnd)) {
        params.setLastPeriodSaved(stored->lastPeriodSaved());
        return transaction.commit();
    }
    const bool closed = snapshotStock(monthEnd) &&
                        depreciate(Period::depreciationRounds(stored->lastPeriodSaved(), atMonthEnd)) &&
                        recordClosedMonth(*stored, Period::getPeriodToSave(atMonthEnd));
    if (!closed || !transaction.commit())
        return false;
    params.setLastPeriodSaved(stored->lastPeriodSaved());
    return true;
}

bool MonthClosing::snapshotStock(const QDateTime &instant)
{
    const qint64 seconds = Period::wholeSeconds(instant);
    // The stock of the snapshot's instant: the levels less what confirmed documents dated at or
    // after it moved (posted where the month had not ended yet), as the stock report counts
    // them from a snapshot on. One statement: a level it cannot read fails the closing.
    QVariantList params{seconds, seconds};
    const QString receipts = SqlInList::bind(StockMovements::receiptKinds(), params);
    params.append(seconds);
    const QString issues = SqlInList::bind(StockMovements::issueKinds(), params);
    const QString sql =
        QStringLiteral("INSERT INTO stock_history (date, stock_id, product_id, amount, amount_reserved) "
                       "SELECT ?, stock_id, product_id, SUM(amount), SUM(amount_reserved) FROM ("
                       "SELECT stock_id, product_id, amount, amount_reserved FROM stock_row UNION ALL "
                       "SELECT d.stock_to_id, r.product_id, -r.amount, 0 FROM product_doc d "
                       "JOIN product_doc_row r ON r.doc_id=d.id WHERE d.date>=? AND d.is_confirmed=1 "
                       "AND d.doc_type_id%1 UNION ALL "
                       "SELECT d.stock_from_id, r.product_id, r.amount, 0 FROM product_doc d "
                       "JOIN product_doc_row r ON r.doc_id=d.id WHERE d.date>=? AND d.is_confirmed=1 "
                       "AND d.doc_type_id%2) GROUP BY stock_id, product_id")
            .arg(receipts, issues);
    const std::optional<int> copied = m_store.connector().execute(sql, params);
    if (!copied)
        return false;
    if (*copied > 0)
        return true;
    // With no stock at all one empty row (no warehouse, no product) still dates the snapshot:
    // the end of the closed month is read from it in whatever zone the file is opened later.
    StockHistory empty;
    empty.setDate(seconds);
    return m_store.insert(empty);
}

bool MonthClosing::depreciate(int rounds)
{
    for (int round = 0; round < rounds; ++round) {
        const auto assets = m_store.query<Property>("WHERE sold_date=? AND current_cost>?", {0, 0});
        // Assets that cannot be read are no proof that none is left to depreciate.
        if (m_store.connector().readFailed())
            return false;
        for (const auto &asset : assets) {
            asset->proceedAmortization();
            if (!m_store.update(*asset))
                return false;
        }
    }
    return true;
}

bool MonthClosing::recordClosedMonth(Params &stored, qint64 mark)
{
    stored.setLastPeriodSaved(mark);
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
