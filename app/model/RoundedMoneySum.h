#pragma once

#include <Decimal.h>

#include <optional>

// A sum of money rounded half to even at two places after every addition. The sum is then
// always whole cents, so whole-cent amounts (nearly all) add as integers; a finer amount (a
// balance over a rate) is added in decimals and the rounded sum goes on in integers; only a sum
// past the integer's range carries on in decimals.
class RoundedMoneySum
{
public:
    // The amount as Decimal::fromDouble reads it.
    void add(double amount);
    // The amount rounded half to even at two places on its own first (a document's sum, as its
    // record reads it), then added: 0.01 + 0.005 gives 0.01, where add() gives 0.02.
    void addRounded(double amount);
    // A decimal amount as it is (a balance over a rate), the sum then rounded.
    void add(const Decimal &amount);
    // Another sum's value: whole cents, so it adds exactly.
    void add(const RoundedMoneySum &other);
    Decimal value() const;

private:
    bool addWholeCents(double amount);
    void addDecimal(const Decimal &amount);

    qint64 m_cents = 0;
    std::optional<Decimal> m_decimal;
};
