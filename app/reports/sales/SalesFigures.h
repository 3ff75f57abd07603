#pragma once

#include "PeriodSellReportRow.h"
#include "SalesReportRequest.h"

#include <QString>
#include <QVariantList>

#include <memory>
#include <vector>

class Connector;

// The sales figures of a period: one grouped statement per layout over the rows of confirmed
// sales (products and intangibles) dated strictly inside the period. Each result line is one
// product under one grouping key, held in the line's `parentID`: the product's group (by
// products), the document's counterparty (by customers, and by managers with the counterparty
// level) or the counterparty's employee (by managers without it).
namespace SalesFigures {

struct Statement
{
    QString text;
    QVariantList params;
};

Statement statement(const SalesReportRequest &request);
// The product lines of the request, in the order the database gives them.
std::vector<std::unique_ptr<PeriodSellReportRow>> productRows(Connector &connector,
                                                              const SalesReportRequest &request);

} // namespace SalesFigures
