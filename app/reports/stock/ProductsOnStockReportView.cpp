#include "ProductsOnStockReportView.h"

#include "StockReportCellDelegate.h"
#include "StockReportExport.h"
#include "StockReportTable.h"

#include <CatalogOutline.h>
#include <DateField.h>
#include <TableExport.h>

#include <QHeaderView>
#include <QLocale>

ProductsOnStockReportView::ProductsOnStockReportView(QWidget *parent)
    : ReportPage(PeriodBar::Mode::SingleDate, parent)
{
    setFlat(true);
    // The report is of a moment: the picker shows its time too.
    date()->setDisplayFormat(QLocale().dateTimeFormat(QLocale::ShortFormat));
    CatalogOutline *table = outlineView();
    table->setItemDelegate(new StockReportCellDelegate([this] { return stockTable(); }, table));
    table->setRootIsDecorated(false);
    table->setIndentation(0);
    table->setUniformRowHeights(false);
    table->header()->setSectionsMovable(false);
    // The heading line carries the captions: a header bar over it would stand empty.
    table->setHeaderHidden(true);
    QPalette palette = table->palette();
    palette.setColor(QPalette::Base, tableBackground());
    table->setPalette(palette);
    prepareTable();
}

DateField *ProductsOnStockReportView::date() const
{
    return periodBar()->dateTo();
}

const StockReportTable *ProductsOnStockReportView::stockTable() const
{
    return dynamic_cast<const StockReportTable *>(shownTable());
}

QList<ReportStockRow *> ProductsOnStockReportView::reportRows() const
{
    const StockReportTable *table = stockTable();
    return table ? table->reportRows() : QList<ReportStockRow *>();
}

void ProductsOnStockReportView::prepareTable()
{
    const StockReportTable *table = stockTable();
    const QList<ReportColumn> columns = StockReportTable::columnsFor(table ? table->warehouseCount() : 0);
    setColumns(columns);
    QHeaderView *header = outlineView()->header();
    for (qsizetype column = 0; column < columns.size(); ++column) {
        header->resizeSection(int(column), int(columns.at(column).printWidth));
        // The name column may be widened; the others keep their width.
        header->setSectionResizeMode(int(column),
                                     column == 0 ? QHeaderView::Interactive : QHeaderView::Fixed);
    }
}

void ProductsOnStockReportView::exportToExcel()
{
    const StockReportTable *table = stockTable();
    TableExport::save(table ? StockReportExport::html(*table)
                            : TableExport::htmlWithHeader(StockReportExport::headerRows({}), {}));
}
