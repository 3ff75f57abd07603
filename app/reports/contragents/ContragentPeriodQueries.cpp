#include "ContragentPeriodQueries.h"

#include "ContragentBooking.h"
#include "ContragentTurnover.h"

#include <Connector.h>
#include <KeyValue.h>
#include <MoneyDocument.h>
#include <ProductDocument.h>
#include <PropertyDocument.h>

#include <limits>

namespace {

QString tableOf(Connector &connector, const QMetaObject &documentClass)
{
    const std::shared_ptr<const MappingList> mapping =
        connector.mappingList(KeyValue::plainClassName(documentClass));
    return mapping ? mapping->table : QString();
}

// Sums in whole cents add up exactly; each stored sum is already rounded to the cent.
QString turnoverStatement(const QString &table)
{
    return QStringLiteral("SELECT contragent_id, doc_type_id, SUM(CAST(ROUND(doc_sum*100) AS INTEGER)), 0, 0 "
                          "FROM %1 WHERE date>? AND date<=? AND is_confirmed=1 AND contragent_id<>0 "
                          "GROUP BY contragent_id, doc_type_id")
        .arg(table);
}

// With one MIN() the balance comes from the row that holds the earliest date.
QString firstDocumentStatement(const QString &table, bool oneContragent)
{
    return QStringLiteral("SELECT contragent_id, 0, 0, MIN(date), contragent_balance FROM %1 "
                          "WHERE date>? AND is_confirmed=1 AND contragent_id%2 GROUP BY contragent_id")
        .arg(table, oneContragent ? QStringLiteral("=?") : QStringLiteral("<>0"));
}

} // namespace

const QList<const QMetaObject *> &ContragentPeriodQueries::documentClasses()
{
    static const QList<const QMetaObject *> classes = {&ProductDocument::staticMetaObject,
                                                       &PropertyDocument::staticMetaObject,
                                                       &MoneyDocument::staticMetaObject};
    return classes;
}

QHash<qint64, ContragentPeriodQueries::Turnover> ContragentPeriodQueries::turnover(Connector &connector,
                                                                                   qint64 from, qint64 to)
{
    QHash<qint64, Turnover> sums;
    for (const QMetaObject *documentClass : documentClasses()) {
        const QString table = tableOf(connector, *documentClass);
        if (table.isEmpty())
            continue;
        for (const auto &row :
             connector.freeSQL<ContragentTurnover>(turnoverStatement(table), {from, to}, true)) {
            Turnover &sum = sums[row->id()];
            Decimal &side = ContragentBooking::isCredit(row->docTypeID()) ? sum.credit : sum.debit;
            side = (side + row->sum()).rounded(DecimalHandler::money());
        }
    }
    return sums;
}

QHash<qint64, Decimal> ContragentPeriodQueries::balancesBefore(Connector &connector, qint64 after,
                                                               std::optional<qint64> contragentId)
{
    struct First
    {
        qint64 date = std::numeric_limits<qint64>::max();
        Decimal balance;
    };
    QHash<qint64, First> firsts;
    QVariantList parameters{after};
    if (contragentId)
        parameters.append(*contragentId);
    for (const QMetaObject *documentClass : documentClasses()) {
        const QString table = tableOf(connector, *documentClass);
        if (table.isEmpty())
            continue;
        const QString statement = firstDocumentStatement(table, contragentId.has_value());
        for (const auto &row : connector.freeSQL<ContragentTurnover>(statement, parameters, true)) {
            First &first = firsts[row->id()];
            if (row->date() < first.date)
                first = {row->date(), row->innerContragentBalance()};
        }
    }
    QHash<qint64, Decimal> balances;
    for (auto it = firsts.cbegin(); it != firsts.cend(); ++it)
        balances.insert(it.key(), it->balance);
    return balances;
}
