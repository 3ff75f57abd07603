#include "ContragentStatementQueries.h"

#include "ContragentPeriodQueries.h"

#include <Connector.h>
#include <Contragent.h>
#include <DocumentModel.h>

#include <algorithm>

std::vector<std::unique_ptr<DocumentModel>>
ContragentStatementQueries::documents(Connector &connector, qint64 contragentId, qint64 from, qint64 to)
{
    const QString condition =
        QStringLiteral("WHERE date>? AND date<=? AND contragent_id=? AND is_confirmed=1 ORDER BY date, id");
    std::vector<std::unique_ptr<DocumentModel>> documents;
    for (const QMetaObject *documentClass : ContragentPeriodQueries::documentClasses()) {
        for (std::unique_ptr<QObject> &record :
             connector.freeSQLRowsOnly(*documentClass, condition, {from, to, contragentId})) {
            if (auto *document = qobject_cast<DocumentModel *>(record.get())) {
                record.release();
                document->setDocTypeFromTypeID();
                documents.emplace_back(document);
            }
        }
    }
    std::stable_sort(documents.begin(), documents.end(),
                     [](const auto &a, const auto &b) { return a->date() < b->date(); });
    return documents;
}

Decimal ContragentStatementQueries::openingSaldo(Connector &connector, qint64 contragentId,
                                                 const std::vector<std::unique_ptr<DocumentModel>> &documents,
                                                 qint64 to)
{
    if (!documents.empty())
        return documents.front()->innerContragentBalance();
    const QHash<qint64, Decimal> later = ContragentPeriodQueries::balancesBefore(connector, to, contragentId);
    if (later.contains(contragentId))
        return later.value(contragentId);
    const std::unique_ptr<Contragent> contragent = connector.get<Contragent>(contragentId);
    return contragent ? contragent->innerBalance() : Decimal();
}
