#include <RoundedMoneySum.h>

#include <gtest/gtest.h>

#include <vector>

TEST(RoundedMoneySum, RoundsHalfToEvenAfterEveryAddition)
{
    struct Case
    {
        std::vector<double> amounts;
        const char *expected;
    };
    const Case cases[] = {
        {{}, "0"},
        {{0.1, 0.2}, "0.3"},
        {{0.005, 0.005}, "0"},
        {{0.015}, "0.02"},
        {{-0.015}, "-0.02"},
        {{2.675}, "2.68"},
        {{0.006, 0.005}, "0.02"},
        {{0.005, 0.006}, "0.01"},
        {{10, 0.005, 0.005, 0.01, -3.5}, "6.51"},
    };
    for (const Case &c : cases) {
        RoundedMoneySum sum;
        for (double amount : c.amounts)
            sum.add(amount);
        EXPECT_EQ(sum.value().toString(), QString::fromLatin1(c.expected)) << c.expected;
    }
}

// Each amount rounded on its own: halves go to the even cent whatever the sum before them.
TEST(RoundedMoneySum, RoundsEachAmountOnItsOwnWhenAskedTo)
{
    struct Case
    {
        std::vector<double> amounts;
        const char *expected;
    };
    const Case cases[] = {
        {{0.005}, "0"},           {{0.01, 0.005}, "0.01"}, // add() gives 0.02: 0.015 rounds to even
        {{0.015, 0.025}, "0.04"}, {{-0.005, -0.015}, "-0.02"},
        {{2.675, 0.1}, "2.78"},   {{10, 0.004, 0.006}, "10.01"},
    };
    for (const Case &c : cases) {
        RoundedMoneySum sum;
        for (double amount : c.amounts)
            sum.addRounded(amount);
        EXPECT_EQ(sum.value().toString(), QString::fromLatin1(c.expected)) << c.expected;
    }
}

// A decimal adds as it is, digits a double could not hold included, whole cents or not.
TEST(RoundedMoneySum, AddsDecimalsAsTheyAre)
{
    struct Case
    {
        std::vector<const char *> amounts;
        const char *expected;
    };
    const Case cases[] = {
        {{"0.275"}, "0.28"},
        {{"0.225", "0.1"}, "0.32"},
        {{"12.34", "0.005"}, "12.34"},
        {{"0.01", "0.0050000000000000000001"}, "0.02"},
        {{"9999999999999.995"}, "10000000000000"},
        {{"1000", "0.333", "0.004", "0.004", "-2000.0051"}, "-999.68"},
    };
    for (const Case &c : cases) {
        RoundedMoneySum sum;
        for (const char *amount : c.amounts)
            sum.add(Decimal::fromString(QString::fromLatin1(amount)));
        EXPECT_EQ(sum.value().toString(), QString::fromLatin1(c.expected)) << c.expected;
    }
}

// After a finer amount (a balance over a rate) the sum goes on rounding after every addition,
// doubles and decimals alike.
TEST(RoundedMoneySum, GoesOnAfterAFinerAmount)
{
    RoundedMoneySum sum;
    sum.add(Decimal(1000) / Decimal::fromString(QStringLiteral("92.4517")));
    EXPECT_EQ(sum.value().toString(), QStringLiteral("10.82"));
    for (const double amount : {0.015, 0.1, 0.2, -0.3})
        sum.add(amount);
    sum.addRounded(0.125);
    EXPECT_EQ(sum.value().toString(), QStringLiteral("10.96"));
}

TEST(RoundedMoneySum, CarriesOnPastTheRangeOfWholeCents)
{
    // 99,999,999,999.99 a million times passes 2^63 cents on the way.
    RoundedMoneySum sum;
    for (int i = 0; i < 1000000; ++i)
        sum.add(99999999999.99);
    EXPECT_EQ(sum.value().toString(), QStringLiteral("99999999999990000"));
}

// Another sum adds exactly (it is whole cents): as integers while both are, else in decimals.
TEST(RoundedMoneySum, AddsAnotherSumExactly)
{
    const auto sumOf = [](std::vector<double> amounts) {
        RoundedMoneySum sum;
        for (double amount : amounts)
            sum.add(amount);
        return sum;
    };
    struct Case
    {
        std::vector<double> into;
        std::vector<double> other;
        const char *expected;
    };
    const Case cases[] = {
        {{0.01}, {0.005}, "0.01"},     // the other is 0 (half to even), not 0.005
        {{10.5}, {-20.25}, "-9.75"},   // whole cents both
        {{0.015}, {1.125}, "1.14"},    // both carried on in decimals: 0.02 + 1.12
        {{1}, {0.125, 0.125}, "1.24"}, // only the other in decimals
    };
    for (const Case &c : cases) {
        RoundedMoneySum sum = sumOf(c.into);
        sum.add(sumOf(c.other));
        EXPECT_EQ(sum.value().toString(), QString::fromLatin1(c.expected)) << c.expected;
    }
    // Two halves of 2^63 cents and more: their sum carries on in decimals.
    RoundedMoneySum half = sumOf(std::vector<double>(500000, 99999999999.99));
    half.add(half);
    EXPECT_EQ(half.value().toString(), QStringLiteral("99999999999990000"));
}
