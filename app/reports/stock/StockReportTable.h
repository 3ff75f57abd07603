#pragma once

#include "ReportStockRow.h"
#include "StockFigures.h"

#include <ReportTable.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>

#include <memory>

// One build of the stock report: the heading line, the product groups and products in a tree
// by group (each group holding the sums of everything below it, children in name order), the
// TOTAL line, and the warehouses shown: those whose total quantity is not zero, in name order.
// A row that holds no figure other than zero, and no such row below it, is not shown.
class StockReportTable : public ReportTable
{
    Q_DECLARE_TR_FUNCTIONS(StockReportTable)

public:
    static std::unique_ptr<StockReportTable> build(const StockFigures &figures, const QDateTime &date);

    const QDateTime &date() const { return m_date; }
    // The shown warehouses, in column order.
    QStringList warehouseNames() const;
    qsizetype warehouseCount() const { return m_shown.size(); }
    // The row's figures on the warehouse of that column.
    StockData stockData(const ReportStockRow &row, qsizetype column) const;
    // Over the shown warehouses.
    Decimal amountTotal(const ReportStockRow &row) const;
    Decimal sumTotal(const ReportStockRow &row) const;
    // The shown rows, heading first and TOTAL last; none when the build found no group or product.
    QList<ReportStockRow *> reportRows() const;

    // The page's columns and their widths: "name", "units", "cost", "stock_0"... per shown
    // warehouse, "total".
    static QList<ReportColumn> columnsFor(qsizetype warehouses);

private:
    void addRows(const StockFigures &figures);
    void sortChildrenByName();
    void chooseWarehouses(const ReportStockRow &total);

    QDateTime m_date;
    QList<StockFigures::Warehouse> m_warehouses;
    QList<qsizetype> m_shown; // positions among m_warehouses
};
