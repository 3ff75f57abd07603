#include "Decimal.h"
#include "DecimalHandler.h"

#include <benchmark/benchmark.h>

namespace {

const Decimal price = Decimal::fromString(QStringLiteral("1234.56"));
const Decimal quantity = Decimal::fromString(QStringLiteral("17.125"));
const Decimal third = Decimal(1) / Decimal(3);
const Decimal wide = Decimal::fromString(QStringLiteral("98765432109876543210987654321.987654321"));

void addMoney(benchmark::State &state)
{
    Decimal total;
    for (auto _ : state)
        benchmark::DoNotOptimize(total += price);
}
BENCHMARK(addMoney);

void multiplyAndRound(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize((price * quantity).rounded(DecimalHandler::money()));
}
BENCHMARK(multiplyAndRound);

void multiplyFullWidth(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(wide * third);
}
BENCHMARK(multiplyFullWidth);

void divideSmall(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(price / quantity);
}
BENCHMARK(divideSmall);

void divideFullWidth(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(wide / third);
}
BENCHMARK(divideFullWidth);

void fromDoubleAndRound(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Decimal::fromDouble(2.675).rounded(DecimalHandler::money()));
}
BENCHMARK(fromDoubleAndRound);

// One double read: whole cents (most stored money), three places (rates), all seventeen digits.
void fromDouble(benchmark::State &state, double value)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(Decimal::fromDouble(value));
    }
}
BENCHMARK_CAPTURE(fromDouble, cents, 1234.56);
BENCHMARK_CAPTURE(fromDouble, threePlaces, 0.125);
BENCHMARK_CAPTURE(fromDouble, manyDigits, 1.0 / 3.0);

void toDouble(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(price.toDouble());
}
BENCHMARK(toDouble);

void toText(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(third.toString());
}
BENCHMARK(toText);

} // namespace
