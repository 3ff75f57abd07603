#pragma once

#include <ReportPage.h>

class DateField;
class ReportStockRow;
class StockReportCellDelegate;
class StockReportTable;

// The stock report's page: the date bar with the product and warehouse filters, and the table
// of the last build as a flat list whose first line carries the column captions, every cell
// drawn by the report's cell view (the names indented by their level). Columns: name, unit,
// base cost, one per warehouse shown, total.
class ProductsOnStockReportView : public ReportPage
{
    Q_OBJECT

public:
    explicit ProductsOnStockReportView(QWidget *parent = nullptr);

    static QColor tableBackground() { return QColor::fromRgbF(0.992f, 0.968f, 0.89f, 1.0f); }

    // The report's date picker.
    DateField *date() const;
    const StockReportTable *stockTable() const;
    // The shown lines, heading line first; none before a build.
    QList<ReportStockRow *> reportRows() const;
    // Rebuilds the columns for the shown table's warehouses.
    void prepareTable();

    void exportToExcel() override;
};
