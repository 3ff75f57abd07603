#include "Decimal.h"
#include "DecimalHandler.h"

#include <QVariant>

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <ostream>
#include <vector>

void PrintTo(const Decimal &value, std::ostream *out)
{
    *out << value.toString().toStdString();
}

namespace {

using Mode = DecimalHandler::Mode;

Decimal dec(const char *text)
{
    return Decimal::fromString(QString::fromLatin1(text));
}

QString text(const char *latin1)
{
    return QString::fromLatin1(latin1);
}

// The double's shortest round-trip digits read as text: what fromDouble must give. (Plain
// notation would write every digit of a large whole double.)
Decimal byShortestText(double value)
{
    std::array<char, 64> text{};
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::scientific);
    return Decimal::fromString(QString::fromLatin1(text.data(), written.ptr - text.data()));
}

// A reproducible stream of 64-bit numbers.
class Numbers
{
public:
    std::uint64_t next()
    {
        m_seed = m_seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return m_seed;
    }

private:
    std::uint64_t m_seed = 42;
};

TEST(Decimal, TextRoundTripsInPlainNotation)
{
    const struct
    {
        const char *input;
        const char *shown;
    } cases[] = {
        {"0", "0"},
        {"-0", "0"},
        {"0.000", "0"},
        {"1.50", "1.5"},
        {"-3", "-3"},
        {"0.125", "0.125"},
        {"+7.0", "7"},
        {"1.5e2", "150"},
        {"1e-3", "0.001"},
        {"-12.5E+1", "-125"},
        {".5", "0.5"},
        {"5.", "5"},
        {"000123.4500", "123.45"},
        {"  42 ", "42"},
        {"0.000e5", "0"},
        {"123456789012345678901234567890.12345678", "123456789012345678901234567890.12345678"},
        // Beyond 38 significant digits the text is rounded half to even.
        {"1.23456789012345678901234567890123456785", "1.2345678901234567890123456789012345678"},
        {"1.23456789012345678901234567890123456775", "1.2345678901234567890123456789012345678"},
        {"1.234567890123456789012345678901234567850001", "1.2345678901234567890123456789012345679"},
        {"99999999999999999999999999999999999999.5", "100000000000000000000000000000000000000"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(dec(c.input).toString(), text(c.shown)) << c.input;
}

TEST(Decimal, BadTextIsNotANumber)
{
    for (const char *bad : {"", " ", "abc", "1.2.3", "1e", "1e+", "--1", ".", "1,5", "e5", "1e5x", "NaN",
                            "inf", "0x10", "1 2", "+-1", "1e2.5"})
        EXPECT_TRUE(dec(bad).isNaN()) << '"' << bad << '"';
    EXPECT_TRUE(Decimal::fromString(QStringLiteral("１２")).isNaN()); // full-width digits
    EXPECT_EQ(Decimal::notANumber().toString(), text("NaN"));
}

TEST(Decimal, EqualNumbersAreEqualWhateverTheirForm)
{
    EXPECT_EQ(dec("1.50"), dec("1.5"));
    EXPECT_EQ(dec("1.5e2"), Decimal(150));
    EXPECT_EQ(Decimal::fromParts(1500, -3), dec("1.5"));
    EXPECT_EQ(Decimal::fromParts(-25, 1), Decimal(-250));
    EXPECT_EQ(dec("-0"), Decimal());
    EXPECT_FALSE((-Decimal()).isNegative());
    EXPECT_EQ(dec("0.1") + dec("0.2"), dec("0.3"));
    EXPECT_NE(dec("0.1"), dec("0.10000000000000000000000000000000000001"));
}

TEST(Decimal, ComparesByValue)
{
    const struct
    {
        const char *left;
        const char *right;
        int order;
    } cases[] = {
        {"-2", "-1.5", -1},
        {"1.5", "-2", 1},
        {"0", "-0.0001", 1},
        {"0", "0.0001", -1},
        {"150", "1.5e2", 0},
        {"99.99", "100", -1},
        {"1e-300", "0", 1},
        {"-1e-300", "-1e-299", 1},
        {"0.1", "0.10000000000000000000000000000000000001", -1},
        {"12345678901234567890123456789012345678", "1.2345678901234567890123456789012345678e37", 0},
    };
    for (const auto &c : cases) {
        const Decimal left = dec(c.left);
        const Decimal right = dec(c.right);
        EXPECT_EQ(left.compare(right), c.order) << c.left << " vs " << c.right;
        EXPECT_EQ(right.compare(left), -c.order) << c.left << " vs " << c.right;
        EXPECT_EQ(left < right, c.order < 0);
        EXPECT_EQ(left <= right, c.order <= 0);
        EXPECT_EQ(left > right, c.order > 0);
        EXPECT_EQ(left >= right, c.order >= 0);
        EXPECT_EQ(left == right, c.order == 0);
    }
}

TEST(Decimal, ArithmeticIsExactUpTo38DigitsThenHalfEven)
{
    const struct
    {
        const char *left;
        char op;
        const char *right;
        const char *result;
    } cases[] = {
        {"0.1", '+', "0.2", "0.3"},
        {"-5", '+', "7.25", "2.25"},
        {"1", '+', "-1", "0"},
        {"1.5", '-', "1.5", "0"},
        {"-0.5", '*', "0.5", "-0.25"},
        {"12345678901234567890123456789012345678", '+', "0.5", "12345678901234567890123456789012345678"},
        {"12345678901234567890123456789012345678", '+', "0.5000000000000000000000000000000000001",
         "12345678901234567890123456789012345679"},
        {"99999999999999999999999999999999999999", '+', "0.5", "100000000000000000000000000000000000000"},
        {"99999999999999999999999999999999999999", '+', "1", "100000000000000000000000000000000000000"},
        {"1", '+', "0.00000000000000000000000000000000000005", "1"},
        {"1", '+', "0.00000000000000000000000000000000000015", "1.0000000000000000000000000000000000002"},
        {"1e37", '+', "0.5", "10000000000000000000000000000000000000"},
        {"1e37", '+', "0.5000000000000000000000000000000000001", "10000000000000000000000000000000000001"},
        {"-1e37", '-', "0.5000000000000000000000000000000000001", "-10000000000000000000000000000000000001"},
        // Operands far apart: the small one only tips the rounding.
        {"1e37", '-', "1e-100", "10000000000000000000000000000000000000"},
        {"10000000000000000000000000000000000001", '-', "1e-100", "10000000000000000000000000000000000001"},
        {"1", '-', "1e-100", "1"},
        {"1e-100", '+', "1e100", "1e100"},
        {"100000000000000000000", '-', "99999999999999999999.5", "0.5"},
        {"1234567890123456789", '*', "1234567890123456789", "1524157875323883675019051998750190521"},
        {"10000000000000000001", '*', "10000000000000000001", "100000000000000000020000000000000000000"},
        {"99999999999999999999999999999999999999", '*', "99999999999999999999999999999999999999",
         "9999999999999999999999999999999999999800000000000000000000000000000000000000"},
        {"0.33333333333333333333333333333333333333", '*', "3", "0.99999999999999999999999999999999999999"},
    };
    for (const auto &c : cases) {
        const Decimal left = dec(c.left);
        const Decimal right = dec(c.right);
        const Decimal result = c.op == '+' ? left + right : c.op == '-' ? left - right : left * right;
        EXPECT_EQ(result, dec(c.result)) << c.left << ' ' << c.op << ' ' << c.right;
    }
}

TEST(Decimal, DivisionRoundsTo38Digits)
{
    const struct
    {
        const char *left;
        const char *right;
        const char *quotient;
    } cases[] = {
        {"1", "3", "0.33333333333333333333333333333333333333"},
        {"2", "3", "0.66666666666666666666666666666666666667"},
        {"-2", "3", "-0.66666666666666666666666666666666666667"},
        {"2", "-3", "-0.66666666666666666666666666666666666667"},
        {"10", "4", "2.5"},
        {"1", "8", "0.125"},
        {"0", "-7", "0"},
        {"1", "7", "0.14285714285714285714285714285714285714"},
        {"1", "12345678901234567890123", "0.000000000000000000000081000000729000006633903057361254495222"},
        {"98765432109876543210987654321098765432", "12345678901234567890123456789",
         "8000000072.9000006633900060368570549354"},
        {"123456789012345678901234567890", "0.0000000000000000000000000000000000001",
         "1234567890123456789012345678900000000000000000000000000000000000000"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(dec(c.left) / dec(c.right), dec(c.quotient)) << c.left << " / " << c.right;
    EXPECT_EQ((dec("10") / dec("4")).toString(), text("2.5"));
}

TEST(Decimal, NotANumberPropagatesAndEqualsNothing)
{
    const Decimal nan = Decimal::notANumber();
    EXPECT_TRUE((Decimal(1) / Decimal()).isNaN());
    EXPECT_TRUE((Decimal() / Decimal()).isNaN());
    for (const Decimal &result : {nan + Decimal(1), Decimal(1) - nan, nan * Decimal(), Decimal(1) / nan, -nan,
                                  nan.rounded(DecimalHandler::money()), Decimal(1) / Decimal() * Decimal(0)})
        EXPECT_TRUE(result.isNaN());
    EXPECT_FALSE(nan == nan);
    EXPECT_TRUE(nan != nan);
    EXPECT_FALSE(nan < Decimal(1) || nan <= Decimal(1) || nan > Decimal(1) || nan >= Decimal(1));
    EXPECT_FALSE(Decimal(1) < nan || Decimal(1) >= nan);
    EXPECT_NE(nan.compare(Decimal(1)), 0);
    EXPECT_NE(nan.compare(nan), 0);
    EXPECT_FALSE(nan.isZero());
    EXPECT_TRUE(std::isnan(nan.toDouble()));
    EXPECT_EQ(nan.toInt64(), 0);
}

TEST(Decimal, ExponentRangeEdges)
{
    EXPECT_EQ(dec("1e360").toString().size(), 361);
    EXPECT_FALSE(dec("9.9e360").isNaN());
    EXPECT_TRUE(dec("1e361").isNaN());
    EXPECT_TRUE(dec("1e999999999999999").isNaN());
    EXPECT_TRUE((dec("1e200") * dec("1e200")).isNaN());
    EXPECT_TRUE((dec("1e300") / dec("1e-300")).isNaN());
    EXPECT_TRUE((dec("9e360") + dec("1e360")).isNaN());

    // Below the smallest unit results round half to even onto it.
    EXPECT_EQ(dec("1e-360"), Decimal::fromParts(1, -360));
    EXPECT_EQ(dec("5e-361"), Decimal());
    EXPECT_EQ(dec("6e-361"), dec("1e-360"));
    EXPECT_EQ(dec("1.5e-360"), dec("2e-360"));
    EXPECT_EQ(dec("-1e-999999999999999"), Decimal());
    EXPECT_EQ(dec("1e-200") * dec("1e-200"), Decimal());
    EXPECT_EQ(dec("1e-300") / dec("1e300"), Decimal());
    EXPECT_EQ(dec("0e999999"), Decimal());
    EXPECT_EQ(Decimal::fromParts(123, -400), Decimal());
    EXPECT_TRUE(Decimal::fromParts(1, 400).isNaN());
}

TEST(Decimal, FromDoubleTakesTheShortestText)
{
    const struct
    {
        double value;
        const char *shown;
    } cases[] = {
        {2.675, "2.675"},
        {0.1, "0.1"},
        {-0.0, "0"},
        {1e-7, "0.0000001"},
        {123456.789, "123456.789"},
        {1e21, "1000000000000000000000"},
        {-1.005, "-1.005"},
        {2.721102571947001e18, "2721102571947001000"},
        {0.1 + 0.2, "0.30000000000000004"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Decimal::fromDouble(c.value).toString(), text(c.shown)) << c.value;
    EXPECT_TRUE(Decimal::fromDouble(std::numeric_limits<double>::infinity()).isNaN());
    EXPECT_TRUE(Decimal::fromDouble(std::numeric_limits<double>::quiet_NaN()).isNaN());
}

// Whole cents are read without text; they must give what the shortest text gives.
TEST(Decimal, FromDoubleOfCentsIsTheShortestTextsValue)
{
    std::vector<double> values{0.01,
                               -0.01,
                               0.1,
                               0.29,
                               1.15,
                               2.675,
                               1234.57,
                               -99999.99,
                               99999999999.99,
                               -99999999999.99,
                               100000000000.01,
                               1e11,
                               0.005,
                               0.015,
                               1e-9,
                               8.2,
                               1.0 / 3.0};
    Numbers numbers;
    for (int i = 0; i < 20000; ++i) {
        const double cents =
            static_cast<double>(static_cast<std::int64_t>(numbers.next() >> 20) % 10000000000000LL);
        values.push_back((i % 2 ? cents : -cents) / 100);
    }
    for (const double value : values)
        ASSERT_EQ(Decimal::fromDouble(value), byShortestText(value)) << value;
}

// Values of a few places are read without text, the rest from the scientific text: both must
// give what the shortest text gives, at the edges of each way and anywhere in the double range.
TEST(Decimal, FromDoubleIsTheShortestTextsValueEverywhere)
{
    const double min = std::numeric_limits<double>::min();
    const double max = std::numeric_limits<double>::max();
    std::vector<double> values{0.0,
                               -0.0,
                               0.1,
                               0.2,
                               0.3,
                               0.1 + 0.2,
                               -0.125,
                               0.0005,
                               1.0 / 3.0,
                               999999999999.999,
                               -9999999999999.99,
                               1e12 + 0.001,
                               1e13,
                               1e13 + 0.01,
                               1e15,
                               1e15 - 1,
                               1e15 + 2,
                               9007199254740993.0,
                               1e22,
                               1e23,
                               -1.7e-5,
                               5e-324,
                               -5e-324,
                               min,
                               std::nextafter(min, 0.0),
                               max,
                               -max};
    Numbers numbers;
    for (int i = 0; i < 100000; ++i) {
        // Any bit pattern; m / 10^k for k up to 6 and the doubles either side of it.
        const std::uint64_t bits = numbers.next();
        double any = 0;
        std::memcpy(&any, &bits, sizeof any);
        if (std::isfinite(any))
            values.push_back(any);
        const double whole = static_cast<double>(numbers.next() >> (11 + i % 40));
        const double placed = (i % 2 ? whole : -whole) / std::pow(10.0, i % 7);
        values.insert(values.end(), {placed, std::nextafter(placed, 0.0), std::nextafter(placed, max)});
    }
    for (const double value : values) {
        ASSERT_EQ(Decimal::fromDouble(value), byShortestText(value)) << value;
        ASSERT_FALSE(Decimal::fromDouble(value).isZero() && Decimal::fromDouble(value).isNegative());
    }
}

TEST(Decimal, DoublesRoundTrip)
{
    for (const double value : {0.0, 0.1, -2.675, 1.0 / 3.0, 123456789.125, 9007199254740993.0, 1e-300, 5e-324,
                               std::numeric_limits<double>::max(), -std::numeric_limits<double>::min()})
        EXPECT_EQ(Decimal::fromDouble(value).toDouble(), value) << value;
    EXPECT_EQ(dec("0.1").toDouble(), 0.1);
    EXPECT_EQ(dec("0.33333333333333333333333333333333333333").toDouble(), 1.0 / 3.0);
    EXPECT_EQ(dec("1e360").toDouble(), std::numeric_limits<double>::infinity());
    EXPECT_EQ(dec("-1e-360").toDouble(), 0.0);
}

// Small mantissas and exponents are converted by one multiplication or division: both ways
// must give the double nearest the value, as reading its text does.
TEST(Decimal, ToDoubleIsTheNearestDoubleEverywhere)
{
    const auto byText = [](const Decimal &value) {
        return std::strtod(value.toString().toLatin1().data(), nullptr);
    };
    const std::int64_t exact = std::int64_t(1) << 53;
    std::vector<Decimal> values;
    for (const std::int64_t mantissa : {exact - 1, exact, exact + 1, std::int64_t(3), std::int64_t(-7)}) {
        for (const int exponent : {-23, -22, -21, -1, 0, 1, 21, 22, 23})
            values.push_back(Decimal::fromParts(mantissa, exponent));
    }
    Numbers numbers;
    for (int i = 0; i < 100000; ++i) {
        const auto mantissa = static_cast<std::int64_t>(numbers.next() >> (4 + i % 60));
        values.push_back(Decimal::fromParts(i % 2 ? mantissa : -mantissa, i % 61 - 30));
    }
    for (const Decimal &value : values)
        ASSERT_EQ(value.toDouble(), byText(value)) << value.toString().toStdString();
}

TEST(Decimal, ToInt64CutsTowardZeroAndSaturates)
{
    const struct
    {
        const char *value;
        std::int64_t whole;
    } cases[] = {
        {"2.9", 2},
        {"-2.9", -2},
        {"0.999", 0},
        {"1e-300", 0},
        {"1.5e3", 1500},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"9223372036854775808", std::numeric_limits<std::int64_t>::max()},
        {"-1e30", std::numeric_limits<std::int64_t>::min()},
        {"1e300", std::numeric_limits<std::int64_t>::max()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(dec(c.value).toInt64(), c.whole) << c.value;
    EXPECT_EQ(Decimal(std::numeric_limits<std::int64_t>::min()).toString(), text("-9223372036854775808"));
}

// Record values written as doubles are held rounded with the money handler.
TEST(DecimalHandler, MoneyRoundingOfTypedDoubles)
{
    const struct
    {
        double typed;
        const char *held;
    } cases[] = {
        {0.125, "0.12"}, {0.375, "0.38"}, {-0.125, "-0.12"}, {2.5, "2.5"}, {2.675, "2.68"}, {1.005, "1"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Decimal::fromDouble(c.typed).rounded(DecimalHandler::money()), dec(c.held)) << c.typed;
}

// A value rounded at a scale by each mode.
struct RoundingCase
{
    const char *value;
    int scale;
    const char *plain;
    const char *down;
    const char *up;
    const char *bankers;
};

template <std::size_t count> void expectRoundings(const RoundingCase (&cases)[count])
{
    for (const auto &c : cases) {
        const Decimal value = dec(c.value);
        EXPECT_EQ(value.rounded({Mode::Plain, c.scale}), dec(c.plain)) << c.value << " plain " << c.scale;
        EXPECT_EQ(value.rounded({Mode::Down, c.scale}), dec(c.down)) << c.value << " down " << c.scale;
        EXPECT_EQ(value.rounded({Mode::Up, c.scale}), dec(c.up)) << c.value << " up " << c.scale;
        EXPECT_EQ(value.rounded({Mode::Bankers, c.scale}), dec(c.bankers))
            << c.value << " bankers " << c.scale;
    }
}

TEST(DecimalHandler, RoundingTableForEveryMode)
{
    const RoundingCase cases[] = {
        {"0.125", 2, "0.13", "0.12", "0.13", "0.12"},
        {"-0.125", 2, "-0.13", "-0.13", "-0.12", "-0.12"},
        {"0.135", 2, "0.14", "0.13", "0.14", "0.14"},
        {"-0.135", 2, "-0.14", "-0.14", "-0.13", "-0.14"},
        {"0.1251", 2, "0.13", "0.12", "0.13", "0.13"},
        {"-0.1251", 2, "-0.13", "-0.13", "-0.12", "-0.13"},
        {"0.1249", 2, "0.12", "0.12", "0.13", "0.12"},
        {"-0.1249", 2, "-0.12", "-0.13", "-0.12", "-0.12"},
        {"0.12", 2, "0.12", "0.12", "0.12", "0.12"},
        {"-0.12", 2, "-0.12", "-0.12", "-0.12", "-0.12"},
        {"7", 2, "7", "7", "7", "7"},
        {"-7", 2, "-7", "-7", "-7", "-7"},
        {"1.0005", 3, "1.001", "1", "1.001", "1"},
        {"-1.0005", 3, "-1.001", "-1.001", "-1", "-1"},
        {"1.0015", 3, "1.002", "1.001", "1.002", "1.002"},
        {"-1.0015", 3, "-1.002", "-1.002", "-1.001", "-1.002"},
        {"2.71828", 3, "2.718", "2.718", "2.719", "2.718"},
        {"-2.71828", 3, "-2.718", "-2.719", "-2.718", "-2.718"},
        {"1.5", 3, "1.5", "1.5", "1.5", "1.5"},
        {"-1.5", 3, "-1.5", "-1.5", "-1.5", "-1.5"},
        {"0.00005", 4, "0.0001", "0", "0.0001", "0"},
        {"-0.00005", 4, "-0.0001", "-0.0001", "0", "0"},
        {"0.00015", 4, "0.0002", "0.0001", "0.0002", "0.0002"},
        {"-0.00015", 4, "-0.0002", "-0.0002", "-0.0001", "-0.0002"},
        {"3.14159265", 4, "3.1416", "3.1415", "3.1416", "3.1416"},
        {"-3.14159265", 4, "-3.1416", "-3.1416", "-3.1415", "-3.1416"},
        {"0.0001", 4, "0.0001", "0.0001", "0.0001", "0.0001"},
        {"-0.0001", 4, "-0.0001", "-0.0001", "-0.0001", "-0.0001"},
        {"1.234565", 5, "1.23457", "1.23456", "1.23457", "1.23456"},
        {"-1.234565", 5, "-1.23457", "-1.23457", "-1.23456", "-1.23456"},
        {"1.234575", 5, "1.23458", "1.23457", "1.23458", "1.23458"},
        {"-1.234575", 5, "-1.23458", "-1.23458", "-1.23457", "-1.23458"},
        {"1.2345651", 5, "1.23457", "1.23456", "1.23457", "1.23457"},
        {"-1.2345651", 5, "-1.23457", "-1.23457", "-1.23456", "-1.23457"},
        {"9.999995", 5, "10", "9.99999", "10", "10"},
        {"-9.999995", 5, "-10", "-10", "-9.99999", "-10"},
        {"0.0000000005", 9, "0.000000001", "0", "0.000000001", "0"},
        {"-0.0000000005", 9, "-0.000000001", "-0.000000001", "0", "0"},
        {"0.0000000015", 9, "0.000000002", "0.000000001", "0.000000002", "0.000000002"},
        {"-0.0000000015", 9, "-0.000000002", "-0.000000002", "-0.000000001", "-0.000000002"},
        {"0.1234567894999", 9, "0.123456789", "0.123456789", "0.12345679", "0.123456789"},
        {"-0.1234567894999", 9, "-0.123456789", "-0.12345679", "-0.123456789", "-0.123456789"},
        {"1.000000001", 9, "1.000000001", "1.000000001", "1.000000001", "1.000000001"},
        {"-1.000000001", 9, "-1.000000001", "-1.000000001", "-1.000000001", "-1.000000001"},
    };
    expectRoundings(cases);
}

// Mantissas of 64 bits losing up to 19 digits are rounded in 64 bits, the rest wide: both ways
// at their edges (2^64 - 1 and 2^64, 19 and 20 digits dropped).
TEST(DecimalHandler, RoundingAroundSixtyFourBitMantissas)
{
    const RoundingCase cases[] = {
        {"1.8446744073709551615", 0, "2", "1", "2", "2"},
        {"-1.8446744073709551616", 0, "-2", "-2", "-1", "-2"},
        {"0.5000000000000000001", 0, "1", "0", "1", "1"},
        {"0.0000000000000000005", 0, "0", "0", "1", "0"},
        {"-0.00000000000000000005", 0, "0", "-1", "0", "0"},
        {"9.999999999999999999", 1, "10", "9.9", "10", "10"},
        {"1.8446744073709551615", 18, "1.844674407370955162", "1.844674407370955161", "1.844674407370955162",
         "1.844674407370955162"},
    };
    expectRoundings(cases);
}

TEST(DecimalHandler, WholeTinyAndCoarseScales)
{
    EXPECT_EQ(dec("2.5").rounded({Mode::Bankers, 0}), Decimal(2));
    EXPECT_EQ(dec("3.5").rounded({Mode::Bankers, 0}), Decimal(4));
    EXPECT_EQ(dec("-2.5").rounded({Mode::Plain, 0}), Decimal(-3));
    EXPECT_EQ(dec("1250").rounded({Mode::Bankers, -2}), Decimal(1200));
    EXPECT_EQ(dec("1350").rounded({Mode::Bankers, -2}), Decimal(1400));
    EXPECT_EQ(dec("1201").rounded({Mode::Up, -2}), Decimal(1300));
    EXPECT_EQ(dec("1e-300").rounded({Mode::Up, 2}), dec("0.01"));
    EXPECT_EQ(dec("-1e-300").rounded({Mode::Down, 2}), dec("-0.01"));
    EXPECT_EQ(dec("1e-300").rounded({Mode::Down, 2}), Decimal());
    EXPECT_FALSE(dec("-0.004").rounded({Mode::Plain, 2}).isNegative());
    EXPECT_EQ(dec("0.123456789012345678901234567890125").rounded({Mode::Bankers, 20}),
              dec("0.12345678901234567890"));
    EXPECT_EQ(dec("0.123456789012345678905").rounded({Mode::Plain, 20}), dec("0.12345678901234567891"));
    EXPECT_EQ(dec("0.123456789012345678905").rounded({Mode::Bankers, 20}), dec("0.1234567890123456789"));
    EXPECT_EQ(dec("99999999999999999999999999999999999999").rounded({Mode::Up, -1}), dec("1e38"));
}

TEST(Decimal, QVariantHoldsAndComparesDecimals)
{
    const QVariant held = QVariant::fromValue(dec("1.50"));
    EXPECT_EQ(held.metaType(), QMetaType::fromType<Decimal>());
    EXPECT_EQ(held.value<Decimal>(), dec("1.5"));
    EXPECT_EQ(held, QVariant::fromValue(dec("1.5")));
    EXPECT_NE(held, QVariant::fromValue(dec("1.6")));
    EXPECT_EQ(held.toString(), text("1.5"));
    EXPECT_EQ(held.toDouble(), 1.5);
    EXPECT_EQ(QMetaType::fromName("Decimal"), QMetaType::fromType<Decimal>());
}

} // namespace
