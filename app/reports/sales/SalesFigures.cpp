#include "SalesFigures.h"

#include <Connector.h>
#include <DocType.h>
#include <SqlInList.h>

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
    const QString key = groupingKey(request);
    Statement result;
    result.params = {DocType(DocType::SellIntangibles).rawValue(), DocType(DocType::SellProduct).rawValue(),
                     request.from, request.to};
    QString text =
        QStringLiteral(
            "SELECT product_doc_row.product_id, product.name, measurement.shorthand, %1, "
            "product.pack_amount, sum(product_doc_row.amount), sum(product_doc_row.base_cost_sum), "
            "sum(product_doc_row.price_cost_sum) FROM product_doc_row "
            "JOIN product_doc ON product_doc_row.doc_id=product_doc.id ")
            .arg(key);
    if (key.startsWith(QLatin1String("contragent.")))
        text += QStringLiteral("JOIN contragent ON product_doc.contragent_id=contragent.id ");
    text += QStringLiteral(
        "LEFT JOIN product ON product_doc_row.product_id=product.id "
        "LEFT JOIN measurement ON product.measurement_id=measurement.id "
        "WHERE product_doc.doc_type_id IN (?, ?) AND product_doc.date>? AND product_doc.date<? "
        "AND product_doc.is_confirmed=1");
    if (!request.productIDs.isEmpty())
        text += QStringLiteral(" AND product_doc_row.product_id") +
                SqlInList::bind(request.productIDs, result.params);
    if (request.layout == SalesReportRequest::ByCustomers && !request.contragentIDs.isEmpty())
        text += QStringLiteral(" AND product_doc.contragent_id") +
                SqlInList::bind(request.contragentIDs, result.params);
    text += QStringLiteral(" GROUP BY %1, product_doc_row.product_id").arg(key);
    result.text = text;
    return result;
}

std::vector<std::unique_ptr<PeriodSellReportRow>> productRows(Connector &connector,
                                                              const SalesReportRequest &request)
{
    const Statement query = statement(request);
    return connector.freeSQL<PeriodSellReportRow>(query.text, query.params, true);
}

} // namespace SalesFigures
