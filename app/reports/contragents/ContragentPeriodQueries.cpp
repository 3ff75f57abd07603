#include "ContragentPeriodQueries.h"

#include "ContragentBooking.h"

#include <Connector.h>
#include <DecimalHandler.h>
#include <KeyValue.h>
#include <MoneyDocument.h>
#include <ProductDocument.h>
#include <PropertyDocument.h>
#include <ReportPeriod.h>
#include <RoundedMoneySum.h>
#include <SqlRow.h>

#include <QSet>

#include <algorithm>
#include <limits>
#include <tuple>

namespace {

QString tableOf(Connector &connector, const QMetaObject &documentClass)
{
    const std::shared_ptr<const MappingList> mapping =
        connector.mappingList(KeyValue::plainClassName(documentClass));
    return mapping ? mapping->table : QString();
}

// Where a document stands among a counterparty's documents: by date, on equal dates by table
// (in the order of documentClasses()), then by id.
struct Place
{
    qint64 date = std::numeric_limits<qint64>::max();
    int table = 0;
    qint64 id = 0;

    bool operator<(const Place &other) const
    {
        return std::tie(date, table, id) < std::tie(other.date, other.table, other.id);
    }
};

struct First
{
    Place place;
    double balance = 0;

    void take(const Place &candidate, double balanceBefore)
    {
        if (candidate < place)
            *this = {candidate, balanceBefore};
    }
};

// What the period's documents tell of one counterparty.
struct InPeriod
{
    RoundedMoneySum debit;
    RoundedMoneySum credit;
    First first;
};

// The period's documents of a table on its date index, in no particular order (the earliest is
// found by Place, so SQLite needs no sorter).
QString periodStatement(const QString &table)
{
    return QStringLiteral("SELECT contragent_id, doc_type_id, doc_sum, date, id, contragent_balance FROM %1 "
                          "WHERE %2 AND is_confirmed=1 AND contragent_id<>0")
        .arg(table, ReportPeriod::dateCondition());
}

// The earliest document at or after a date of every counterparty (or of one) with one MIN(): the
// balance comes from the row that holds the earliest date. "+contragent_id" keeps SQLite off the
// counterparty index, which would walk every document of the table to group them.
QString firstDocumentStatement(const QString &table, bool oneContragent)
{
    return QStringLiteral("SELECT contragent_id, MIN(date), contragent_balance, id FROM %1 "
                          "WHERE %2 AND is_confirmed=1 AND contragent_id%3 GROUP BY +contragent_id")
        .arg(table, ReportPeriod::afterCondition(),
             oneContragent ? QStringLiteral("=?") : QStringLiteral("<>0"));
}

Decimal money(double value)
{
    return Decimal::fromDouble(value).rounded(DecimalHandler::money());
}

// Reads the period's documents of every table into turnover sums and the earliest document.
QHash<qint64, InPeriod> readPeriod(Connector &connector, qint64 from, qint64 to)
{
    QHash<qint64, InPeriod> read;
    int rank = 0;
    for (const QMetaObject *documentClass : ContragentPeriodQueries::documentClasses()) {
        const QString table = tableOf(connector, *documentClass);
        const int tableRank = rank++;
        if (table.isEmpty())
            continue;
        connector.selectRows(periodStatement(table), {from, to}, [&](const SqlRow &row) {
            InPeriod &counterparty = read[row.integer(0)];
            RoundedMoneySum &side =
                ContragentBooking::isCredit(row.integer(1)) ? counterparty.credit : counterparty.debit;
            side.addRounded(row.real(2));
            counterparty.first.take({row.integer(3), tableRank, row.integer(4)}, row.real(5));
        });
    }
    return read;
}

} // namespace

const QList<const QMetaObject *> &ContragentPeriodQueries::documentClasses()
{
    static const QList<const QMetaObject *> classes = {&ProductDocument::staticMetaObject,
                                                       &PropertyDocument::staticMetaObject,
                                                       &MoneyDocument::staticMetaObject};
    return classes;
}

ContragentPeriodQueries::Figures ContragentPeriodQueries::figures(Connector &connector, qint64 from,
                                                                  qint64 to, const QList<qint64> &opening)
{
    const QHash<qint64, InPeriod> inPeriod = readPeriod(connector, from, to);
    Figures read;
    read.turnover.reserve(inPeriod.size());
    read.balancesBefore.reserve(inPeriod.size());
    for (auto it = inPeriod.cbegin(); it != inPeriod.cend(); ++it) {
        read.turnover.insert(it.key(), {it->debit.value(), it->credit.value()});
        read.balancesBefore.insert(it.key(), money(it->first.balance));
    }
    const bool someIdle = std::any_of(opening.cbegin(), opening.cend(),
                                      [&inPeriod](qint64 id) { return !inPeriod.contains(id); });
    if (!someIdle)
        return read;
    // Only later documents are left to read: a counterparty with one in the period has its saldo.
    const QHash<qint64, Decimal> later = balancesBefore(connector, to);
    for (auto it = later.cbegin(); it != later.cend(); ++it) {
        if (!inPeriod.contains(it.key()))
            read.balancesBefore.insert(it.key(), it.value());
    }
    return read;
}

QHash<qint64, ContragentPeriodQueries::Turnover> ContragentPeriodQueries::turnover(Connector &connector,
                                                                                   qint64 from, qint64 to)
{
    return figures(connector, from, to, {}).turnover;
}

QHash<qint64, Decimal> ContragentPeriodQueries::balancesBefore(Connector &connector, qint64 from,
                                                               std::optional<qint64> contragentId)
{
    QHash<qint64, First> firsts;
    QVariantList parameters{from};
    if (contragentId)
        parameters.append(*contragentId);
    int rank = 0;
    for (const QMetaObject *documentClass : documentClasses()) {
        const QString table = tableOf(connector, *documentClass);
        const int tableRank = rank++;
        if (table.isEmpty())
            continue;
        connector.selectRows(
            firstDocumentStatement(table, contragentId.has_value()), parameters, [&](const SqlRow &row) {
                firsts[row.integer(0)].take({row.integer(1), tableRank, row.integer(3)}, row.real(2));
            });
    }
    QHash<qint64, Decimal> balances;
    balances.reserve(firsts.size());
    for (auto it = firsts.cbegin(); it != firsts.cend(); ++it)
        balances.insert(it.key(), money(it->balance));
    return balances;
}
