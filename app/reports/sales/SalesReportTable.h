#pragma once

#include "SalesReportRequest.h"

#include <ReportColumn.h>

#include <QList>

#include <memory>

class Connector;
class ReportRowTree;
class ReportTable;

// One build of the sales-by-period report as a table: the lines of the request hung under
// their parents by kind and id (every level below the top in name order, the top level in the
// order read), each group summing the product lines below it, and the TOTAL line last.
namespace SalesReportTable {

// Name, unit, quantity, packs, base and price sums, profit, percent; a loss in red.
QList<ReportColumn> columns();
std::unique_ptr<ReportTable> build(Connector &connector, const SalesReportRequest &request);
// What the table shows besides its lines with figures: never a total without any, and no
// product that hangs under another line while `groupsOnly` (the page's group check boxes).
void showOnly(ReportRowTree &tree, bool groupsOnly);

} // namespace SalesReportTable
