#include "MoneyExchange.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
const DecimalHandler twoPlaces(DecimalHandler::Mode::Bankers, 2);
const DecimalHandler fourPlaces(DecimalHandler::Mode::Bankers, 4);
const double infinity = std::numeric_limits<double>::infinity();
const double notANumber = std::numeric_limits<double>::quiet_NaN();
} // namespace

TEST(MoneyExchange, ProposedRateIsTargetOverSourceAndOnlyAboveZero)
{
    EXPECT_EQ(MoneyExchange::proposedRate(2, 5), 2.5);
    EXPECT_EQ(MoneyExchange::proposedRate(1.3, 1.3), 1.0);
    const std::pair<double, double> refused[] = {{0.0, 5.0},     {2.0, 0.0},        {-1.0, 5.0},
                                                 {2.0, -3.0},    {notANumber, 1.0}, {1.0, infinity},
                                                 {1e-300, 1e300}};
    for (const auto &[from, to] : refused) {
        SCOPED_TRACE(testing::Message() << from << " -> " << to);
        EXPECT_EQ(MoneyExchange::proposedRate(from, to), std::nullopt);
    }
}

TEST(MoneyExchange, ConvertedSumRoundsHalfEvenAtTwoPlaces)
{
    const Decimal one = Decimal::one();
    EXPECT_EQ(MoneyExchange::convertedSum(0.125, one, twoPlaces), Decimal::fromString("0.12"));
    EXPECT_EQ(MoneyExchange::convertedSum(0.375, one, twoPlaces), Decimal::fromString("0.38"));
    EXPECT_EQ(MoneyExchange::convertedSum(100, Decimal::fromString("2.5"), twoPlaces), Decimal(250));
    // A rate that is no rate changes nothing.
    EXPECT_EQ(MoneyExchange::convertedSum(100, Decimal::zero(), twoPlaces), std::nullopt);
    EXPECT_EQ(MoneyExchange::convertedSum(100, Decimal(-2), twoPlaces), std::nullopt);
    EXPECT_EQ(MoneyExchange::convertedSum(100, Decimal::notANumber(), twoPlaces), std::nullopt);
    EXPECT_EQ(MoneyExchange::convertedSum(notANumber, one, twoPlaces), std::nullopt);
}

TEST(MoneyExchange, RateFromSumsRoundsHalfEvenAtFourPlaces)
{
    EXPECT_EQ(MoneyExchange::rateFromSums(32, 1, fourPlaces), Decimal::fromString("0.0312"));
    EXPECT_EQ(MoneyExchange::rateFromSums(32, 3, fourPlaces), Decimal::fromString("0.0938"));
    EXPECT_EQ(MoneyExchange::rateFromSums(100, 250, fourPlaces), Decimal::fromString("2.5"));
    // Either sum 0, opposite signs, or a rate that rounds to 0: the rate stays as it was.
    EXPECT_EQ(MoneyExchange::rateFromSums(0, 3, fourPlaces), std::nullopt);
    EXPECT_EQ(MoneyExchange::rateFromSums(32, 0, fourPlaces), std::nullopt);
    EXPECT_EQ(MoneyExchange::rateFromSums(-32, 3, fourPlaces), std::nullopt);
    EXPECT_EQ(MoneyExchange::rateFromSums(1000000, 1, fourPlaces), std::nullopt);
}
