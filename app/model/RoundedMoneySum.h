#pragma once

#include <Decimal.h>

#include <optional>

// A sum of money rounded half to even at two places after every addition. The sum is then
// always whole cents, so whole-cent amounts (nearly all) add as integers; the first finer
// amount, or a sum past the integer's range, carries on in decimals.
class RoundedMoneySum
{
public:
    // The amount as Decimal::fromDouble reads it.
    void add(double amount);
    Decimal value() const;

private:
    void addDecimal(const Decimal &amount);

    qint64 m_cents = 0;
    std::optional<Decimal> m_decimal;
};
