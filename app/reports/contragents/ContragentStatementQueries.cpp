#include "ContragentStatementQueries.h"

#include "ContragentPeriodQueries.h"

#include <Connector.h>
#include <Contragent.h>
#include <DocumentModel.h>
#include <MoneyDocument.h>
#include <PropertyDocument.h>
#include <RecordNames.h>

#include <algorithm>

namespace {

// The assets and spending items the journal names of the documents show, read once for all.
void nameRelated(Connector &connector, const std::vector<std::unique_ptr<DocumentModel>> &documents)
{
    QSet<qint64> assets;
    QSet<qint64> items;
    for (const auto &document : documents) {
        if (const auto *property = qobject_cast<const PropertyDocument *>(document.get()))
            assets.insert(property->propertyID());
        else if (const auto *money = qobject_cast<const MoneyDocument *>(document.get());
                 money && money->docType() == DocType::MoneyToExpend)
            items.insert(money->expendID());
    }
    const QHash<qint64, QString> assetNames =
        RecordNames::read(connector, QStringLiteral("property"), assets);
    const QHash<qint64, QString> itemNames = RecordNames::read(connector, QStringLiteral("expend"), items);
    for (const auto &document : documents) {
        if (auto *property = qobject_cast<PropertyDocument *>(document.get());
            property && property->property())
            property->property()->setName(assetNames.value(property->propertyID()));
        else if (auto *money = qobject_cast<MoneyDocument *>(document.get()); money && money->expend())
            money->expend()->setName(itemNames.value(money->expendID()));
    }
}

} // namespace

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
    nameRelated(connector, documents);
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
