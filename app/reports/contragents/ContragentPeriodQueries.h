#pragma once

#include <Decimal.h>

#include <QHash>
#include <QList>

#include <optional>

class Connector;
struct QMetaObject;

// The set-based reads of the counterparty reports: one statement per document table (product,
// fixed-asset, money) over the period on its date index, whatever the number of counterparties,
// merged here by counterparty id. Only confirmed documents that name a counterparty count.
// Periods run from `from`, included, to `to`, not included (whole seconds since 1970, as
// `ReportPeriod::firstSecond()` and `endSecond()` give them).
class ContragentPeriodQueries
{
public:
    struct Turnover
    {
        Decimal debit;
        Decimal credit;
    };

    // What the report over counterparties shows of a period, by counterparty id.
    struct Figures
    {
        // The sums booked on either side, each document's sum rounded half to even to the cent.
        QHash<qint64, Turnover> turnover;
        // The balance stored on the earliest document at or after the period's start, that is
        // the balance just before that posting; a counterparty without one is missing.
        QHash<qint64, Decimal> balancesBefore;
    };

    // The three document classes in the order the statement joins their documents.
    static const QList<const QMetaObject *> &documentClasses();

    // The period's documents read once: their turnover, and the balance before the first of them.
    // Only for the counterparties of `opening` without a document in the period are later
    // documents read (the first at or after the period's end gives their balance).
    static Figures figures(Connector &connector, qint64 from, qint64 to, const QList<qint64> &opening);

    // Per counterparty with documents in the period: the sums booked on either side.
    static QHash<qint64, Turnover> turnover(Connector &connector, qint64 from, qint64 to);

    // Per counterparty with a confirmed document dated at or after `from`: the balance stored on
    // the earliest such document, that is its balance just before that posting. On equal dates the
    // product document comes before the fixed-asset one, that before the money one (within one
    // table, the lower id first). With `contragentId` only that counterparty is read.
    static QHash<qint64, Decimal> balancesBefore(Connector &connector, qint64 from,
                                                 std::optional<qint64> contragentId = std::nullopt);
};
