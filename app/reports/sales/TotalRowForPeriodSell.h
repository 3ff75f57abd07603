#pragma once

#include "PeriodSellReportRow.h"

// A group line (product group, counterparty group, counterparty, employee, "No manager") or the
// grand total: its figures are collected from the product lines below it, and its packs are
// the stored sum of theirs rather than computed from a pack size.
class TotalRowForPeriodSell : public PeriodSellReportRow
{
    Q_OBJECT

public:
    Q_INVOKABLE TotalRowForPeriodSell();
    TotalRowForPeriodSell(SalesRowKind kind, qint64 id, const QString &name);

    double packs() const override { return m_packs; }
    void setPacks(double value) { m_packs = value; }

protected:
    void addPacks(double packs) override { m_packs += packs; }

private:
    double m_packs = 0;
};
