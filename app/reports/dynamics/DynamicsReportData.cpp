#include "DynamicsReportData.h"
#include "DynamicsAmount.h"

#include <Connector.h>
#include <DecimalHandler.h>
#include <DocType.h>

#include <QCoreApplication>

#include <algorithm>

namespace DynamicsReportData {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("DynamicsReportData", text);
}

// The first month of the period that holds `month`.
int alignedMonth(int month, qint64 kind)
{
    if (kind == 2)
        return (month - 1) / 3 * 3 + 1;
    return kind == 3 ? 1 : month;
}

QDate nextStart(const QDate &start, qint64 kind)
{
    return start.addMonths(kind == 1 ? 1 : kind == 2 ? 3 : 12);
}

std::shared_ptr<DynamicsReportRow> series(const char *name, qsizetype periods)
{
    auto row = std::make_shared<DynamicsReportRow>();
    row->setName(tr(name));
    row->setData(QList<Decimal>(periods, Decimal()));
    return row;
}

// The period an instant (seconds since 1970) falls in; -1 outside them all.
qsizetype periodOf(const QList<qint64> &starts, qint64 end, qint64 date)
{
    if (starts.isEmpty() || date < starts.first() || date >= end)
        return -1;
    return std::upper_bound(starts.begin(), starts.end(), date) - starts.begin() - 1;
}

Decimal plus(const Decimal &sum, const Decimal &amount)
{
    return (sum + amount).rounded(DecimalHandler::money());
}

} // namespace

QList<DynamicsPeriod> periods(const QDate &startDate, qint64 kind, const QDateTime &now,
                              const QTimeZone &zone)
{
    QList<DynamicsPeriod> list;
    if (kind < 1 || kind > 3 || !startDate.isValid())
        return list;
    QDate start(startDate.year(), alignedMonth(startDate.month(), kind), 1);
    const auto at = [&zone](const QDate &day) { return QDateTime(day, QTime(0, 0), zone); };
    do {
        const QDate end = nextStart(start, kind);
        list.append({at(start), at(end)});
        start = end;
    } while (list.last().end < now);
    return list;
}

DynamicsRows prepareReportData(Connector &connector, const QList<DynamicsPeriod> &periods)
{
    auto selling = series("Selling", periods.size());
    auto margin = series("Margin", periods.size());
    auto income = series("Income", periods.size());
    auto spendings = series("Spendings", periods.size());
    if (periods.isEmpty())
        return {selling, margin, income, spendings};
    QList<qint64> starts;
    for (const DynamicsPeriod &period : periods)
        starts.append(period.start.toSecsSinceEpoch());
    const qint64 from = starts.first();
    const qint64 to = periods.last().end.toSecsSinceEpoch();

    const QString sales = QStringLiteral(
        "SELECT product_doc_row.id, product_doc.date, product_doc_row.price_cost_sum, "
        "product_doc_row.base_cost_sum FROM product_doc_row JOIN product_doc ON "
        "product_doc_row.doc_id=product_doc.id "
        "WHERE product_doc.doc_type_id IN (?, ?) AND product_doc.is_confirmed=1 AND product_doc.date>=? "
        "AND product_doc.date<? ORDER BY product_doc.date, product_doc_row.id");
    for (const auto &row :
         connector.freeSQL<DynamicsAmount>(sales,
                                           {DocType(DocType::SellProduct).rawValue(),
                                            DocType(DocType::SellIntangibles).rawValue(), from, to},
                                           true)) {
        const qsizetype at = periodOf(starts, to, row->date());
        if (at < 0)
            continue;
        selling->data()[at] = plus(selling->data()[at], row->innerAmount());
        margin->data()[at] = plus(margin->data()[at], row->innerAmount());
        margin->data()[at] = plus(margin->data()[at], -row->innerCost());
    }
    const QString money =
        QStringLiteral("SELECT id, date, doc_sum, 0 FROM money_doc WHERE doc_type_id=? AND is_loans=0 "
                       "AND is_confirmed=1 AND date>=? AND date<? ORDER BY date, id");
    for (const auto &[kind, target] :
         {std::pair{DocType::MoneyFromContragent, income}, std::pair{DocType::MoneyToExpend, spendings}}) {
        for (const auto &row :
             connector.freeSQL<DynamicsAmount>(money, {DocType(kind).rawValue(), from, to}, true)) {
            const qsizetype at = periodOf(starts, to, row->date());
            if (at >= 0)
                target->data()[at] = plus(target->data()[at], row->innerAmount());
        }
    }
    return {selling, margin, income, spendings};
}

void clearEmptyPeriods(QList<DynamicsPeriod> &periods, const DynamicsRows &rows)
{
    QList<int> empty;
    for (int at = 0; at < periods.size(); ++at) {
        const bool allZero =
            std::all_of(rows.begin(), rows.end(), [at](const auto &row) { return row->isEmptyAtIndex(at); });
        if (!allZero)
            break;
        empty.append(at);
    }
    if (empty.isEmpty())
        return;
    for (const auto &row : rows)
        row->removeValuesAtIndexes(empty);
    periods.remove(0, empty.size());
}

QString periodTitle(const DynamicsPeriod &period, const QTimeZone &zone)
{
    const QDate first = period.start.toTimeZone(zone).date();
    const QDate last = period.end.toTimeZone(zone).date().addDays(-1);
    const auto text = [](const QDate &day) {
        return QStringLiteral("%1.%2.%3").arg(day.day()).arg(day.month()).arg(day.year() % 100);
    };
    return text(first) + QStringLiteral(" - ") + text(last);
}

} // namespace DynamicsReportData
