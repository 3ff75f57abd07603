#include "JournalQueries.h"

#include "JournalRowReader.h"

#include <ReportPeriod.h>

#include <ReadSnapshot.h>

#include <algorithm>

namespace {

QList<qint64> rawValues(const QList<DocType> &kinds)
{
    QList<qint64> values;
    for (const DocType kind : kinds)
        values.append(kind.rawValue());
    return values;
}

} // namespace

const QList<DocType> &JournalQueries::moneyTypes()
{
    static const QList<DocType> kinds{DocType::MoneyFromContragent, DocType::MoneyFromEmployee,
                                      DocType::MoneyToEmployee,     DocType::MoneyToContragent,
                                      DocType::MoneyToExpend,       DocType::MoneyAdd,
                                      DocType::InnerTransaction};
    return kinds;
}

const QList<DocType> &JournalQueries::productTypes()
{
    static const QList<DocType> kinds{DocType::BuyProduct,  DocType::SellProduct, DocType::SellIntangibles,
                                      DocType::MoveProduct, DocType::AddProduct,  DocType::DeleteProduct,
                                      DocType::Return};
    return kinds;
}

const QList<DocType> &JournalQueries::propertyTypes()
{
    static const QList<DocType> kinds{DocType::BuyProperty, DocType::SellProperty, DocType::AddProperty,
                                      DocType::DeleteProperty};
    return kinds;
}

QList<JournalQueries::Query> JournalQueries::queriesFor(const QString &documentTypes, qint64 tag)
{
    const Query money{DocType::Family::Money, rawValues(moneyTypes())};
    const Query products{DocType::Family::Product, rawValues(productTypes())};
    const Query properties{DocType::Family::Property, rawValues(propertyTypes())};
    const auto narrowed = [tag](Query query) {
        query.kinds = {tag};
        return query;
    };
    if (documentTypes == QLatin1String("Money"))
        return {tag == 0 ? money : narrowed(money)};
    if (documentTypes == QLatin1String("Product"))
        return {tag == 0 ? products : narrowed(products)};
    if (tag == 0)
        return {products, money, properties};
    switch (DocType::typeFromInt(tag).family()) {
    case DocType::Family::Money:
        return {narrowed(money)};
    case DocType::Family::Product:
        return {narrowed(products)};
    case DocType::Family::Property:
    case DocType::Family::None:
        break;
    }
    return {narrowed(properties)};
}

QString JournalQueries::condition(const QList<qint64> &kinds)
{
    QString text = QStringLiteral("WHERE ") + ReportPeriod::dateCondition() + QStringLiteral(" AND(");
    for (qsizetype i = 0; i < kinds.size(); ++i) {
        if (i > 0)
            text += QLatin1String(" OR");
        text += QLatin1String(" doc_type_id=?");
    }
    return text + QLatin1Char(')');
}

QVariantList JournalQueries::parameters(double start, double end, const QList<qint64> &kinds)
{
    QVariantList values{start, end};
    for (const qint64 kind : kinds)
        values.append(kind);
    return values;
}

std::vector<std::unique_ptr<JournalRow>>
JournalQueries::load(Connector &connector, const QList<Query> &queries, double start, double end)
{
    std::vector<std::unique_ptr<JournalRow>> rows;
    // Every table as of one moment: documents stored together elsewhere show together.
    const ReadSnapshot snapshot(connector);
    JournalRowReader reader(connector);
    for (const Query &query : queries) {
        if (!reader.read(query.family, query.kinds, start, end, rows))
            return {};
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto &a, const auto &b) { return a->date() < b->date(); });
    return rows;
}
