#include "TotalRowForPeriodSell.h"

TotalRowForPeriodSell::TotalRowForPeriodSell() = default;

TotalRowForPeriodSell::TotalRowForPeriodSell(SalesRowKind kind, qint64 id, const QString &name)
{
    setKind(kind);
    setId(id);
    setName(name);
}
