#include "SalesFigures.h"

#include <Connector.h>
#include <DocType.h>
#include <ProductDocumentRow.h>
#include <ReportPeriod.h>
#include <SqlInList.h>
#include <SqlRow.h>

namespace SalesFigures {

namespace {

QString groupingKey(const SalesReportRequest &request)
{
    if (request.layout == SalesReportRequest::ByProducts)
        return QStringLiteral("product.group_id");
    if (request.layout == SalesReportRequest::ByManagers && request.managersGrouped)
        return QStringLiteral("contragent.manager_id");
    return QStringLiteral("product_doc.contragent_id");
}

} // namespace

Statement statement(const SalesReportRequest &request)
{
    // The sales are grouped first and the few grouped lines named after: a product's name,
    // unit and group looked up per sold row would cost more than the grouping itself.
    const QString key = groupingKey(request);
    const bool byGroup = key.startsWith(QLatin1String("product."));
    Statement result;
    result.params = {DocType(DocType::SellIntangibles).rawValue(), DocType(DocType::SellProduct).rawValue(),
                     request.from, request.to};
    QString sold = QStringLiteral("SELECT product_doc_row.product_id AS product_id, ");
    if (!byGroup)
        sold += key + QStringLiteral(" AS parent_id, ");
    sold += QStringLiteral(
        "sum(product_doc_row.amount) AS amount, sum(product_doc_row.base_cost_sum) AS base_sum, "
        "sum(product_doc_row.price_cost_sum) AS price_sum FROM product_doc_row "
        "JOIN product_doc ON product_doc_row.doc_id=product_doc.id ");
    if (key.startsWith(QLatin1String("contragent.")))
        sold += QStringLiteral("JOIN contragent ON product_doc.contragent_id=contragent.id ");
    sold += QStringLiteral("WHERE product_doc.doc_type_id IN (?, ?) AND ") +
            ReportPeriod::dateCondition(QStringLiteral("product_doc.date")) +
            QStringLiteral(" AND product_doc.is_confirmed=1");
    if (!request.productIDs.isEmpty())
        sold += QStringLiteral(" AND product_doc_row.product_id") +
                SqlInList::bind(request.productIDs, result.params);
    if (request.layout == SalesReportRequest::ByCustomers && !request.contragentIDs.isEmpty())
        sold += QStringLiteral(" AND product_doc.contragent_id") +
                SqlInList::bind(request.contragentIDs, result.params);
    sold += QStringLiteral(" GROUP BY ") + (byGroup ? QString() : key + QStringLiteral(", ")) +
            QStringLiteral("product_doc_row.product_id");
    // In the order of the grouping key and product, as the lines always came.
    result.text =
        QStringLiteral("SELECT sold.product_id, product.name, measurement.shorthand, %1, "
                       "product.pack_amount, sold.amount, sold.base_sum, sold.price_sum FROM (%2) sold "
                       "LEFT JOIN product ON sold.product_id=product.id "
                       "LEFT JOIN measurement ON product.measurement_id=measurement.id "
                       "ORDER BY %1, sold.product_id")
            .arg(byGroup ? key : QStringLiteral("sold.parent_id"), sold);
    return result;
}

std::vector<std::unique_ptr<PeriodSellReportRow>> productRows(Connector &connector,
                                                              const SalesReportRequest &request)
{
    const Statement query = statement(request);
    std::vector<std::unique_ptr<PeriodSellReportRow>> lines;
    connector.selectRows(query.text, query.params, [&lines](const SqlRow &row) {
        auto line = std::make_unique<PeriodSellReportRow>();
        line->setId(row.integer(0));
        // Sold, then deleted: the joined product is missing.
        line->setName(row.isNull(1) ? ProductDocumentRow::deletedProductName(row.integer(0)) : row.text(1));
        line->setUnit(row.text(2));
        line->setParentID(row.integer(3));
        line->setPackAmount(row.real(4));
        line->setAmount(row.real(5));
        line->setBaseSum(row.real(6));
        line->setPriceSum(row.real(7));
        lines.push_back(std::move(line));
    });
    return lines;
}

} // namespace SalesFigures
