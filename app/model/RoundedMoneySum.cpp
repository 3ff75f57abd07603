#include "RoundedMoneySum.h"

#include <DecimalHandler.h>

#include <cmath>

void RoundedMoneySum::add(double amount)
{
    // The test Decimal::fromDouble makes for an amount of whole cents.
    const double cents = std::nearbyint(amount * 100);
    qint64 sum = 0;
    if (!m_decimal && std::abs(cents) < 1e13 && cents / 100 == amount &&
        !__builtin_add_overflow(m_cents, static_cast<qint64>(cents), &sum)) {
        m_cents = sum;
        return;
    }
    addDecimal(Decimal::fromDouble(amount));
}

Decimal RoundedMoneySum::value() const
{
    return m_decimal ? *m_decimal : Decimal::fromParts(m_cents, -2);
}

void RoundedMoneySum::addDecimal(const Decimal &amount)
{
    m_decimal = (value() + amount).rounded(DecimalHandler::money());
}
