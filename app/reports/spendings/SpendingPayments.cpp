#include "SpendingPayments.h"

#include <Connector.h>

namespace SpendingPayments {

std::vector<std::unique_ptr<MoneyDocument>> read(Connector &connector, qint64 from, qint64 to,
                                                 const QList<qint64> &expendIDs)
{
    QString condition = QStringLiteral("WHERE doc_type_id=? AND is_confirmed=1 AND date>=? AND date<?");
    QVariantList params{qint64(DocType::MoneyToExpend), from, to};
    if (!expendIDs.isEmpty()) {
        QStringList marks;
        for (qint64 id : expendIDs) {
            marks << QStringLiteral("?");
            params << id;
        }
        condition += QStringLiteral(" AND expend_id IN (%1)").arg(marks.join(QLatin1Char(',')));
    }
    std::vector<std::unique_ptr<MoneyDocument>> payments = connector.freeSQLRowsOnly<MoneyDocument>(
        condition + QStringLiteral(" ORDER BY date ASC, id ASC"), params);
    for (const std::unique_ptr<MoneyDocument> &payment : payments)
        payment->setDocTypeFromTypeID();
    return payments;
}

} // namespace SpendingPayments
