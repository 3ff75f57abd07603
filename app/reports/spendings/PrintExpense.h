#pragma once

#include <PrintReport.h>

class ReportTable;

// The printed spending report: the report printout of the rows on display ("Name", "Date",
// "Constant", "Variable", "Total", "Comment"; type, item and total rows in the group style)
// with the pie of the spending types below the table, drawn as on the page.
class PrintExpense : public PrintReport
{
    Q_OBJECT

public:
    explicit PrintExpense(QObject *parent = nullptr);

    // The table's shown rows and the pie of its top-level rows.
    void setReport(const ReportTable &table);
};
