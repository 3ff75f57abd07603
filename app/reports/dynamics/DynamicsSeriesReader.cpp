#include "DynamicsSeriesReader.h"
#include "DynamicsReportData.h"

#include <Connector.h>
#include <SqlRow.h>

#include <algorithm>

DynamicsSeriesReader::DynamicsSeriesReader(Connector &connector, const QList<DynamicsPeriod> &periods)
    : m_connector(connector)
{
    for (const DynamicsPeriod &period : periods)
        m_starts.append(ReportPeriod(period.start, period.end).firstSecond());
    if (!periods.isEmpty()) {
        m_range = ReportPeriod(periods.first().start, periods.last().end);
        m_end = m_range.endSecond();
    }
}

bool DynamicsSeriesReader::readSales(QList<Decimal> &selling, QList<Decimal> &margin) const
{
    Sums sellingSums = zeros();
    Sums marginSums = zeros();
    // Ordered by date only, so SQLite walks its date index without sorting every row; the rows
    // of one instant are put in id order here, since with finer amounts than cents the order of
    // additions counts.
    const QString sql =
        QStringLiteral("SELECT product_doc.date, product_doc_row.id, product_doc_row.price_cost_sum, "
                       "product_doc_row.base_cost_sum FROM product_doc_row JOIN product_doc ON "
                       "product_doc_row.doc_id=product_doc.id WHERE product_doc.doc_type_id IN (?, ?) AND "
                       "product_doc.is_confirmed=1 AND ") +
        ReportPeriod::dateCondition(QStringLiteral("product_doc.date")) +
        QStringLiteral(" ORDER BY product_doc.date");
    const QVariantList parameters =
        QVariantList{DocType(DocType::SellProduct).rawValue(), DocType(DocType::SellIntangibles).rawValue()} +
        m_range.bounds();
    std::vector<SaleRow> sameInstant;
    qint64 instant = 0;
    const bool complete =
        m_starts.isEmpty() || m_connector.selectRows(sql, parameters, [&](const SqlRow &row) {
            if (row.integer(0) != instant) {
                addSales(instant, sameInstant, sellingSums, marginSums);
                instant = row.integer(0);
            }
            sameInstant.push_back({row.integer(1), row.real(2), row.real(3)});
        });
    if (!complete)
        return false;
    addSales(instant, sameInstant, sellingSums, marginSums);
    selling = values(sellingSums);
    margin = values(marginSums);
    return true;
}

bool DynamicsSeriesReader::readMoney(DocType kind, QList<Decimal> &sums) const
{
    Sums read = zeros();
    const QString sql =
        QStringLiteral("SELECT date, doc_sum FROM money_doc WHERE doc_type_id=? AND is_loans=0 "
                       "AND is_confirmed=1 AND ") +
        ReportPeriod::dateCondition() + QStringLiteral(" ORDER BY date, id");
    const bool complete =
        m_starts.isEmpty() ||
        m_connector.selectRows(sql, QVariantList{kind.rawValue()} + m_range.bounds(), [&](const SqlRow &row) {
            const qsizetype at = periodOf(row.integer(0));
            if (at >= 0)
                read[at].add(row.real(1));
        });
    if (!complete)
        return false;
    sums = values(read);
    return true;
}

qsizetype DynamicsSeriesReader::periodOf(qint64 instant) const
{
    // Whole seconds compared, as the reads bind them: no date conversion per row.
    if (m_starts.isEmpty() || instant < m_starts.first() || instant >= m_end)
        return -1;
    return std::upper_bound(m_starts.begin(), m_starts.end(), instant) - m_starts.begin() - 1;
}

void DynamicsSeriesReader::addSales(qint64 instant, std::vector<SaleRow> &rows, Sums &selling,
                                    Sums &margin) const
{
    const qsizetype at = periodOf(instant);
    std::sort(rows.begin(), rows.end(), [](const SaleRow &a, const SaleRow &b) { return a.id < b.id; });
    for (const SaleRow &row : rows) {
        if (at < 0)
            break;
        selling[at].add(row.amount);
        margin[at].add(row.amount);
        margin[at].add(-row.cost);
    }
    rows.clear();
}

QList<Decimal> DynamicsSeriesReader::values(const Sums &sums)
{
    QList<Decimal> list;
    list.reserve(static_cast<qsizetype>(sums.size()));
    for (const RoundedMoneySum &sum : sums)
        list.append(sum.value());
    return list;
}
