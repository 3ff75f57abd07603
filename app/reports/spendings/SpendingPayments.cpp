#include "SpendingPayments.h"

#include <Connector.h>
#include <DecimalHandler.h>
#include <DocType.h>
#include <ReportPeriod.h>
#include <SqlInList.h>
#include <SqlRow.h>
#include <TableModel.h>

namespace SpendingPayments {

std::vector<SpendingPayment> read(Connector &connector, const ReportPeriod &period,
                                  const QList<qint64> &expendIDs)
{
    QString sql = QStringLiteral("SELECT id, expend_id, doc_number, date, doc_sum, is_variable, comment FROM "
                                 "money_doc WHERE doc_type_id=? AND is_confirmed=1 AND ") +
                  ReportPeriod::dateCondition();
    QVariantList params = QVariantList{qint64(DocType::MoneyToExpend)} + period.bounds();
    if (!expendIDs.isEmpty())
        sql += QStringLiteral(" AND expend_id") + SqlInList::bind(expendIDs, params);
    std::vector<SpendingPayment> payments;
    const bool complete = connector.selectRows(
        sql + QStringLiteral(" ORDER BY date ASC, id ASC"), params, [&](const SqlRow &row) {
            payments.push_back({row.integer(0), row.integer(1), row.integer(2),
                                TableModel::dateFromSeconds(row.integer(3)),
                                Decimal::fromDouble(row.real(4)).rounded(DecimalHandler::money()),
                                row.integer(5) != 0, row.text(6)});
        });
    if (!complete)
        payments.clear();
    return payments;
}

} // namespace SpendingPayments
