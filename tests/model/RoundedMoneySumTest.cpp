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

TEST(RoundedMoneySum, CarriesOnPastTheRangeOfWholeCents)
{
    // 99,999,999,999.99 a million times passes 2^63 cents on the way.
    RoundedMoneySum sum;
    for (int i = 0; i < 1000000; ++i)
        sum.add(99999999999.99);
    EXPECT_EQ(sum.value().toString(), QStringLiteral("99999999999990000"));
}
