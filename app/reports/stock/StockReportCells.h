#pragma once

#include "CustomTableCellView.h"

class ReportStockRow;
class StockReportTable;

// Which of the cell view's layouts each cell of the stock report gets, and what goes into it:
// the heading line carries the column captions (the warehouse names over "Qty", "Sum",
// "Reserve"), group and TOTAL lines their figures in the group style, products their name,
// unit, base cost and figures. A zero quantity, value, reserve or base cost shows as a blank;
// the total column shows its zeros.
namespace StockReportCells {

CustomTableCellView cellFor(const StockReportTable &table, const ReportStockRow &row,
                            const QString &identifier, double width);

} // namespace StockReportCells
