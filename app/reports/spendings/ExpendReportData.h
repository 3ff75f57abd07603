#pragma once

#include <ChartPainter.h>
#include <ReportColumn.h>
#include <ReportPeriod.h>

#include <QCoreApplication>
#include <QList>

#include <memory>

class Connector;
class ReportTable;

// The spending report computed: the confirmed payments to spending items within the period, as a tree
// spending type -> item -> payment with the constant and variable sums of the payments summed up to the
// types, and a last total row. One read each of the types, the items and the payments; nothing is written.
class ExpendReportData
{
    Q_DECLARE_TR_FUNCTIONS(ExpendReportData)

public:
    // The picker's choice: no item ids means every spending; otherwise those items' payments
    // under the chosen types (an item whose type is not chosen stands at the top).
    struct Filter
    {
        QList<qint64> expendIDs;
        QList<qint64> expendTypeIDs;
    };

    static QList<ReportColumn> columns();
    // With `payments` false the payments are summed into their items without rows of their own.
    static std::unique_ptr<ReportTable> build(Connector &connector, const ReportPeriod &period,
                                              const Filter &filter, bool payments);
    // Each top-level row's total (the period's total row left out), for the pie.
    static QList<ChartPainter::Part> pieParts(const ReportTable &table);
};
