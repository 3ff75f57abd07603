#pragma once

#include "Currency.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

class Connector;

// The currency rows of the rate page: loaded in storage order, edited in memory one rate at a
// time, and applied all together in one transaction. A rate is a number above 0 after its
// rounding to four places; anything else is refused where it is typed and the old rate stays.
// Apply writes the rates typed since the load and nothing else: another process may have
// downloaded the others since.
class CurrencyRateBook
{
public:
    explicit CurrencyRateBook(Connector &connector);
    ~CurrencyRateBook();

    // Every stored row, the default currency's included: the rate page's `prepareCurrencies`.
    void load();
    QList<Currency *> currencies() const;
    int count() const { return static_cast<int>(m_rows.size()); }
    Currency *at(int row) const;

    // The rate a typed value stands for (a number, or a text that is one in the user's locale),
    // or nothing when it is not above 0 once rounded to the rate's four places.
    static std::optional<Decimal> acceptedRate(const QVariant &value);
    // Takes the typed rate into the row; false, the row unchanged, when it is refused.
    bool setRate(int row, const QVariant &value);
    // Writes the rates typed since the load in one transaction (the rate page's
    // `applyChanges`); when one is refused nothing is stored and the stored rates are loaded
    // again. True when stored.
    bool apply();
    // Why `apply` last refused a row ("" for the connector's cause alone).
    const QString &refusal() const { return m_refusal; }

    // The moment of the last rate download; 1970-01-01 when there was none or no parameters.
    QDateTime lastUpdate() const;

    // "rate" sorts by rate, any other key by the English currency name.
    void sort(const QString &key, bool ascending);
    // Export cells of a row: an empty flag cell, English name, code, sign, rate.
    static QStringList exportCells(const Currency &row);
    QList<QStringList> exportRows() const;

private:
    Connector &m_connector;
    std::vector<std::unique_ptr<Currency>> m_rows;
    QSet<const Currency *> m_typed;
    QString m_refusal;
};
