#pragma once

#include <Decimal.h>

#include <QHash>
#include <QList>

#include <optional>

class Connector;
struct QMetaObject;

// The set-based reads of the counterparty reports: one grouped statement per document table
// (product, fixed-asset, money) over the whole period, whatever the number of counterparties,
// merged here by counterparty id. Only confirmed documents that name a counterparty count.
// Periods run after `from` up to and including `to` (whole seconds since 1970).
class ContragentPeriodQueries
{
public:
    struct Turnover
    {
        Decimal debit;
        Decimal credit;
    };

    // The three document classes in the order the statement joins their documents.
    static const QList<const QMetaObject *> &documentClasses();

    // Per counterparty with documents in the period: the sums booked on either side.
    static QHash<qint64, Turnover> turnover(Connector &connector, qint64 from, qint64 to);

    // Per counterparty with a confirmed document dated after `after`: the balance stored on the
    // earliest such document, that is its balance just before that posting. On equal dates the
    // product document comes before the fixed-asset one, that before the money one. With
    // `contragentId` only that counterparty is read.
    static QHash<qint64, Decimal> balancesBefore(Connector &connector, qint64 after,
                                                 std::optional<qint64> contragentId = std::nullopt);
};
