#include "DynamicsReportData.h"
#include "DynamicsSeriesReader.h"

#include <DocType.h>

#include <QCoreApplication>

#include <algorithm>

namespace DynamicsReportData {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("DynamicsReportData", text);
}

// The first month of the period that holds `month`; a kind other than quarter or year is a month.
int alignedMonth(int month, qint64 kind)
{
    if (kind == 2)
        return (month - 1) / 3 * 3 + 1;
    return kind == 3 ? 1 : month;
}

QDate nextStart(const QDate &start, qint64 kind)
{
    return start.addMonths(kind == 2 ? 3 : kind == 3 ? 12 : 1);
}

std::shared_ptr<DynamicsReportRow> series(const char *name)
{
    auto row = std::make_shared<DynamicsReportRow>();
    row->setName(tr(name));
    return row;
}

} // namespace

QList<DynamicsPeriod> periods(const QDate &startDate, qint64 kind, const QDateTime &now,
                              const ClockZone &zone)
{
    QList<DynamicsPeriod> list;
    if (!startDate.isValid())
        return list;
    QDate start(startDate.year(), alignedMonth(startDate.month(), kind), 1);
    do {
        const QDate end = nextStart(start, kind);
        list.append({zone.startOfDay(start), zone.startOfDay(end)});
        start = end;
    } while (list.last().end < now);
    return list;
}

DynamicsRows prepareReportData(Connector &connector, const QList<DynamicsPeriod> &periods)
{
    auto selling = series("Selling");
    auto margin = series("Margin");
    auto income = series("Income");
    auto spendings = series("Spendings");
    const DynamicsSeriesReader reader(connector, periods);
    const bool read = reader.readSales(selling->data(), margin->data()) &&
                      reader.readMoney(DocType::MoneyFromContragent, income->data()) &&
                      reader.readMoney(DocType::MoneyToExpend, spendings->data());
    if (!read)
        return {};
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

QString periodTitle(const DynamicsPeriod &period, const ClockZone &zone)
{
    const QDate first = zone.wallTime(period.start).date();
    const QDate last = zone.wallTime(period.end).date().addDays(-1);
    const auto text = [](const QDate &day) {
        return QStringLiteral("%1.%2.%3").arg(day.day()).arg(day.month()).arg(day.year() % 100);
    };
    return text(first) + QStringLiteral(" - ") + text(last);
}

} // namespace DynamicsReportData
