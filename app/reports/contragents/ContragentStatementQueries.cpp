#include "ContragentStatementQueries.h"

#include "ContragentPeriodQueries.h"

#include <Connector.h>
#include <Contragent.h>
#include <DecimalHandler.h>
#include <DocumentModel.h>
#include <MoneyDocument.h>
#include <PropertyDocument.h>
#include <RecordNames.h>
#include <ReportPeriod.h>
#include <SqlRow.h>

#include <QSet>

#include <algorithm>

namespace {

enum class Family { Product, Property, Money };

// A document table and the column of the record its journal name shows ("0": none).
struct Table
{
    Family family;
    const char *name;
    const char *related;
};

// In the order the lines of one date keep.
constexpr Table tables[] = {
    {Family::Product, "product_doc", "0"},
    {Family::Property, "property_doc", "property_id"},
    {Family::Money, "money_doc", "expend_id"},
};

Decimal money(double value)
{
    return Decimal::fromDouble(value).rounded(DecimalHandler::money());
}

// A line read, with the id of the record its name shows until the names are read.
struct Read
{
    ContragentStatementDocument document;
    Family family = Family::Product;
    qint64 relatedId = 0;
};

// The assets and spending items the journal names show, read once for all.
void nameAll(Connector &connector, std::vector<Read> &read)
{
    QSet<qint64> assets;
    QSet<qint64> items;
    for (const Read &line : read) {
        if (line.family == Family::Property)
            assets.insert(line.relatedId);
        else if (line.family == Family::Money && line.document.kind == DocType::MoneyToExpend)
            items.insert(line.relatedId);
    }
    const QHash<qint64, QString> assetNames =
        RecordNames::read(connector, QStringLiteral("property"), assets);
    const QHash<qint64, QString> itemNames = RecordNames::read(connector, QStringLiteral("expend"), items);
    for (Read &line : read) {
        ContragentStatementDocument &document = line.document;
        switch (line.family) {
        case Family::Property:
            document.journalName = PropertyDocument::journalNameOf(document.kind, document.number,
                                                                   assetNames.value(line.relatedId));
            break;
        case Family::Money:
            document.journalName =
                MoneyDocument::journalNameOf(document.kind, document.number, itemNames.value(line.relatedId));
            break;
        case Family::Product:
            document.journalName = DocumentModel::journalNameOf(document.kind, document.number);
            break;
        }
    }
}

} // namespace

ContragentStatementQueries::Documents
ContragentStatementQueries::documents(Connector &connector, qint64 contragentId, qint64 from, qint64 to)
{
    std::vector<Read> read;
    for (const Table &table : tables) {
        const QString sql =
            QStringLiteral(
                "SELECT id, doc_type_id, doc_number, date, doc_sum, contragent_balance, %1 FROM %2 "
                "WHERE %3 AND contragent_id=? AND is_confirmed=1 ORDER BY date, id")
                .arg(QLatin1String(table.related), QLatin1String(table.name), ReportPeriod::dateCondition());
        std::vector<Read> ofTable;
        const bool complete =
            connector.selectRows(sql, {from, to, contragentId}, [&ofTable, &table](const SqlRow &row) {
                Read line;
                line.family = table.family;
                line.document.id = row.integer(0);
                line.document.kind = DocType::typeFromInt(row.integer(1));
                line.document.number = row.integer(2);
                line.document.date = row.integer(3);
                line.document.sum = money(row.real(4));
                line.document.contragentBalance = money(row.real(5));
                line.relatedId = row.integer(6);
                ofTable.push_back(std::move(line));
            });
        // A table whose read failed shows none of its documents, never those before the failure.
        if (complete)
            read.insert(read.end(), std::make_move_iterator(ofTable.begin()),
                        std::make_move_iterator(ofTable.end()));
    }
    std::stable_sort(read.begin(), read.end(),
                     [](const Read &a, const Read &b) { return a.document.date < b.document.date; });
    nameAll(connector, read);
    Documents documents;
    documents.reserve(read.size());
    for (Read &line : read)
        documents.push_back(std::move(line.document));
    return documents;
}

Decimal ContragentStatementQueries::openingSaldo(Connector &connector, qint64 contragentId,
                                                 const Documents &documents, qint64 to)
{
    if (!documents.empty())
        return documents.front().contragentBalance;
    const QHash<qint64, Decimal> later = ContragentPeriodQueries::balancesBefore(connector, to, contragentId);
    if (later.contains(contragentId))
        return later.value(contragentId);
    const std::unique_ptr<Contragent> contragent = connector.get<Contragent>(contragentId);
    return contragent ? contragent->innerBalance() : Decimal();
}
