#include "MoneyExchange.h"

#include <cmath>

namespace {

bool isRate(double value)
{
    return std::isfinite(value) && value > 0;
}

bool isRate(const Decimal &value)
{
    return !value.isNaN() && value > Decimal::zero();
}

} // namespace

std::optional<double> MoneyExchange::proposedRate(double rateFrom, double rateTo)
{
    if (!isRate(rateFrom) || !isRate(rateTo))
        return std::nullopt;
    const double rate = rateTo / rateFrom;
    return isRate(rate) ? std::optional<double>(rate) : std::nullopt;
}

std::optional<Decimal> MoneyExchange::convertedSum(double sum, const Decimal &rate,
                                                   const DecimalHandler &handler)
{
    if (!std::isfinite(sum) || !isRate(rate))
        return std::nullopt;
    const Decimal converted = (Decimal::fromDouble(sum) * rate).rounded(handler);
    return converted.isNaN() ? std::nullopt : std::optional<Decimal>(converted);
}

std::optional<Decimal> MoneyExchange::rateFromSums(double sum, double sumTo, const DecimalHandler &handler)
{
    if (!std::isfinite(sum) || !std::isfinite(sumTo) || sum == 0 || sumTo == 0)
        return std::nullopt;
    const Decimal rate = (Decimal::fromDouble(sumTo) / Decimal::fromDouble(sum)).rounded(handler);
    return isRate(rate) ? std::optional<Decimal>(rate) : std::nullopt;
}
