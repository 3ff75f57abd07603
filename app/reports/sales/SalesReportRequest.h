#pragma once

#include <QList>

// What one build of the sales-by-period report asks for: the period (whole seconds since
// 1970, `ReportPeriod::firstSecond()` included to `ReportPeriod::endSecond()` not included), the layout and
// the filters. An empty id list restricts nothing; each list restricts the layout it belongs to, `productIDs`
// every layout.
struct SalesReportRequest
{
    enum Layout {
        ByProducts = 0,
        ByCustomers = 1,
        ByManagers = 2,
    };

    qint64 from = 0;
    qint64 to = 0;
    int layout = ByProducts;
    // By managers: the products directly under each employee, without the counterparty level.
    bool managersGrouped = false;
    QList<qint64> productTypeIDs;
    QList<qint64> productIDs;
    QList<qint64> contragentTypeIDs;
    QList<qint64> contragentIDs;
    QList<qint64> selectedManagers;
};
