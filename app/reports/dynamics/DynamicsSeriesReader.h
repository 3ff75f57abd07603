#pragma once

#include "RoundedMoneySum.h"

#include <Decimal.h>
#include <DocType.h>
#include <ReportPeriod.h>

#include <QList>

#include <vector>

class Connector;
struct DynamicsPeriod;

// Reads the dynamics report's series as plain rows, one statement per series ordered by date
// and then by row id, and sums each amount into its period in that order, half to even at two
// places after every addition. A read that fails answers false and leaves its series as they
// were: made-up zeros would read as real ones.
class DynamicsSeriesReader
{
public:
    DynamicsSeriesReader(Connector &connector, const QList<DynamicsPeriod> &periods);

    // Confirmed sales of products and intangibles: each row at selling price, and the margin
    // (selling price, then less base cost).
    bool readSales(QList<Decimal> &selling, QList<Decimal> &margin) const;
    // Confirmed money documents of the kind that are no loans: their sums.
    bool readMoney(DocType kind, QList<Decimal> &sums) const;

private:
    struct SaleRow
    {
        qint64 id;
        double amount;
        double cost;
    };
    using Sums = std::vector<RoundedMoneySum>;

    // The period an instant (seconds since 1970) falls in; -1 outside them all.
    qsizetype periodOf(qint64 instant) const;
    // Adds the sale rows of one instant in the order of their ids and empties the list.
    void addSales(qint64 instant, std::vector<SaleRow> &rows, Sums &selling, Sums &margin) const;
    Sums zeros() const { return Sums(m_starts.size()); }
    static QList<Decimal> values(const Sums &sums);

    Connector &m_connector;
    // Each period's first second, and the whole range read with its end second.
    QList<qint64> m_starts;
    ReportPeriod m_range;
    qint64 m_end = 0;
};
