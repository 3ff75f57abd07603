#pragma once

#include <PrintReport.h>

#include <QStringList>

class ReportTable;

// The printed sales-by-period report: the letterhead, "Report by Selling For Period." and the
// period line, then the shown rows under a band of eight column titles (the sums' titles carry
// the project currency's sign). Group, counterparty, employee and total lines print emphasised
// on one line, the total's name set to the right; a product's long name wraps; a negative
// profit or percentage prints red. Landscape, 752 points wide.
class PrintPeriodSell : public PrintReport
{
    Q_OBJECT

public:
    PrintPeriodSell();

    // "Name", "Unit", "Pcs", "Packs", "Base Total", "Price Total", "Profit", "%".
    static QStringList titles();
    // The layout and grouping captions of the build printed (kept, not drawn).
    QString reportBy() const { return m_reportBy; }
    void setReportBy(const QString &caption) { m_reportBy = caption; }
    QString groupedBy() const { return m_groupedBy; }
    void setGroupedBy(const QString &caption) { m_groupedBy = caption; }

    // Takes the table's shown rows, depth first, and sizes the layout (after the letterhead).
    void insertRows(const ReportTable &table);

private:
    QString m_reportBy = QStringLiteral("None");
    QString m_groupedBy = QStringLiteral("None");
};
