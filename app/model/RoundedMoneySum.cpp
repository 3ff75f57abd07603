#include "RoundedMoneySum.h"

#include <DecimalHandler.h>

#include <cmath>

void RoundedMoneySum::add(double amount)
{
    if (!addWholeCents(amount))
        addDecimal(Decimal::fromDouble(amount));
}

void RoundedMoneySum::addRounded(double amount)
{
    if (!addWholeCents(amount))
        addDecimal(Decimal::fromDouble(amount).rounded(DecimalHandler::money()));
}

void RoundedMoneySum::add(const Decimal &amount)
{
    // Whole cents (a balance at a rate of 1) keep the sum in integers.
    if (amount.rounded(DecimalHandler::money()) == amount && addWholeCents(amount.toDouble()))
        return;
    addDecimal(amount);
}

void RoundedMoneySum::add(const RoundedMoneySum &other)
{
    qint64 sum = 0;
    if (!m_decimal && !other.m_decimal && !__builtin_add_overflow(m_cents, other.m_cents, &sum))
        m_cents = sum;
    else
        addDecimal(other.value());
}

bool RoundedMoneySum::addWholeCents(double amount)
{
    // The test Decimal::fromDouble makes for an amount of whole cents.
    const double cents = std::nearbyint(amount * 100);
    qint64 sum = 0;
    if (m_decimal || std::abs(cents) >= 1e13 || cents / 100 != amount ||
        __builtin_add_overflow(m_cents, static_cast<qint64>(cents), &sum))
        return false;
    m_cents = sum;
    return true;
}

Decimal RoundedMoneySum::value() const
{
    return m_decimal ? *m_decimal : Decimal::fromParts(m_cents, -2);
}

void RoundedMoneySum::addDecimal(const Decimal &amount)
{
    const Decimal sum = (value() + amount).rounded(DecimalHandler::money());
    // The rounded sum is whole cents: back in integers while it fits, so one converted amount
    // does not make every later addition a decimal one.
    const double cents = std::nearbyint(sum.toDouble() * 100);
    if (std::abs(cents) < 1e13 && Decimal::fromParts(static_cast<qint64>(cents), -2) == sum) {
        m_cents = static_cast<qint64>(cents);
        m_decimal.reset();
        return;
    }
    m_decimal = sum;
}
