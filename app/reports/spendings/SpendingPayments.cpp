#include "SpendingPayments.h"

#include <Connector.h>
#include <SqlInList.h>

namespace SpendingPayments {

std::vector<std::unique_ptr<MoneyDocument>> read(Connector &connector, qint64 from, qint64 to,
                                                 const QList<qint64> &expendIDs)
{
    QString condition = QStringLiteral("WHERE doc_type_id=? AND is_confirmed=1 AND date>=? AND date<?");
    QVariantList params{qint64(DocType::MoneyToExpend), from, to};
    if (!expendIDs.isEmpty())
        condition += QStringLiteral(" AND expend_id") + SqlInList::bind(expendIDs, params);
    std::vector<std::unique_ptr<MoneyDocument>> payments = connector.freeSQLRowsOnly<MoneyDocument>(
        condition + QStringLiteral(" ORDER BY date ASC, id ASC"), params);
    for (const std::unique_ptr<MoneyDocument> &payment : payments)
        payment->setDocTypeFromTypeID();
    return payments;
}

} // namespace SpendingPayments
