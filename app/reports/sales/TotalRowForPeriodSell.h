#pragma once

#include "PeriodSellReportRow.h"

// A group line (product group, counterparty group, counterparty, employee, "No manager") or the
// grand total: it starts without figures and collects those of the product lines below it,
// its packs included (the sum of theirs, not worked out from a pack size).
class TotalRowForPeriodSell : public PeriodSellReportRow
{
    Q_OBJECT

public:
    TotalRowForPeriodSell(SalesRowKind kind, qint64 id, const QString &name)
        : PeriodSellReportRow(kind, id, name)
    {}
};
