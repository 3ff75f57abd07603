#pragma once

#include <Decimal.h>
#include <DecimalHandler.h>

#include <optional>

// The arithmetic of a transfer between accounts of two currencies: converted sum = sum x rate.
// A rate is a number above 0; where one side would give anything else (a rate of 0 or less,
// a division by 0, a result that is no finite number) the answer is nothing and the caller
// changes nothing.
namespace MoneyExchange {

// The rate from the source to the target currency, each given as units per unit of the
// project's reference currency: rateTo / rateFrom, in double precision and not rounded.
std::optional<double> proposedRate(double rateFrom, double rateTo);

// The converted sum of a typed sum: D(sum) x rate, rounded by `handler` (2 places, bankers').
std::optional<Decimal> convertedSum(double sum, const Decimal &rate, const DecimalHandler &handler);

// The rate implied by both sums: D(sumTo) / D(sum), rounded by `handler` (4 places, bankers');
// nothing while either sum is 0.
std::optional<Decimal> rateFromSums(double sum, double sumTo, const DecimalHandler &handler);

} // namespace MoneyExchange
