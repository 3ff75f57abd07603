#pragma once

#include "PeriodSellReportRow.h"
#include "SalesReportRequest.h"

#include <memory>
#include <vector>

class Connector;

// Every line of one build of the sales-by-period report, flat: the lines of the layout's
// catalog (product groups; counterparty groups and counterparties; employees, their
// counterparties and "No manager") in storage order, then the product lines of one grouped
// statement. Each line names its parent by kind and id. Sales of counterparties the layout
// does not list (filtered out, or of an employee not chosen) are left out, as they have no line
// to hang under.
namespace SalesReportRows {

std::vector<std::unique_ptr<PeriodSellReportRow>> prepareReportData(Connector &connector,
                                                                    const SalesReportRequest &request);

} // namespace SalesReportRows
