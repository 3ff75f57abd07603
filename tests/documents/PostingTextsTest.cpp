#include "PostingTexts.h"

#include <gtest/gtest.h>

TEST(PostingTexts, NumbersInMessagesUseTheDefaultNumberText)
{
    struct Case
    {
        double value;
        const char *text;
    };
    const Case cases[] = {
        {12, "12.0"},
        {2.5, "2.5"},
        {0, "0.0"},
        {-3, "-3.0"},
        {0.285714286, "0.285714286"},
        {1e-05, "1e-05"},
        {1e15, "1e+15"},
        {123456789012345, "123456789012345.0"},
        {0.1 + 0.2, "0.3"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PostingTexts::number(c.value), c.text) << c.text;
}
