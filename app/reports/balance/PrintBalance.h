#pragma once

#include <PrintReport.h>

class BalanceRow;

// The printed balance: logo, "Balance", the date and time of printing, and a ruled table of
// line name, debet and credit, one row per line the page shows. Headings and the closing lines
// print in the group font and colour with their credit in red; the closing lines' names stand
// right-aligned against the debet column.
class PrintBalance : public PrintReport
{
    Q_OBJECT

public:
    explicit PrintBalance(QObject *parent = nullptr);

    // The letterhead must be handed first; lays the lines out.
    void setLines(const QList<const BalanceRow *> &lines, const QDateTime &printedAt);

    static PrintTableRow printRow(const BalanceRow &line);
};
