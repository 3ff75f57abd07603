#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class StockReportTable;

// The stock report's table file: a two-row heading (Name, Unit and Base Cost over both rows,
// each warehouse's name over its Qty, Sum and Reserve, Total over Qty and Sum), then every
// shown line after the heading line, the TOTAL line last, all figures as amounts.
namespace StockReportExport {

QString headerRows(const QStringList &warehouses);
QList<QStringList> bodyRows(const StockReportTable &table);
QString html(const StockReportTable &table);

} // namespace StockReportExport
