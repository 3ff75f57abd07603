#include "Decimal.h"

#include "DecimalHandler.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// A value is sign, mantissa and exponent, always normalised: the mantissa carries no trailing
// zero digit and zero is +0 x 10^0, so equal numbers have equal fields. Every operation computes
// an exact (or exact-plus-sticky) intermediate in a 512-bit integer and rounds it once, half to
// even, to 38 digits and to the exponent range.

namespace {

using u64 = std::uint64_t;
using u128 = DecimalMantissa;

constexpr int maxChunk = 19; // 10^19 is the largest power of ten in 64 bits

// 10^0 .. 10^38, the powers a mantissa is measured and scaled by.
constexpr std::array<u128, Decimal::maxDigits + 1> powersOf10 = [] {
    std::array<u128, Decimal::maxDigits + 1> powers{};
    u128 value = 1;
    for (auto &power : powers) {
        power = value;
        value *= 10;
    }
    return powers;
}();

// 10^0 .. 10^22, the powers of ten a double holds exactly.
constexpr std::array<double, 23> exactPowersOf10 = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                    1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                    1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

constexpr u64 pow10u64(int k)
{
    return static_cast<u64>(powersOf10[static_cast<std::size_t>(k)]);
}

constexpr u128 pow10u128(int k)
{
    return powersOf10[static_cast<std::size_t>(k)];
}

int digitCount(u128 value)
{
    return static_cast<int>(std::upper_bound(powersOf10.begin(), powersOf10.end(), value) -
                            powersOf10.begin());
}

// Unsigned integer of 512 bits; the largest intermediate (a dividend) stays below 10^116.
class WideUnsigned
{
public:
    WideUnsigned() = default;
    explicit WideUnsigned(u128 value)
    {
        m_limbs[0] = static_cast<u64>(value);
        m_limbs[1] = static_cast<u64>(value >> 64);
    }

    static WideUnsigned product(const WideUnsigned &x, const WideUnsigned &y)
    {
        WideUnsigned result;
        for (int i = 0; i < limbCount; ++i) {
            u64 carry = 0;
            for (int j = 0; i + j < limbCount; ++j) {
                const u128 t = static_cast<u128>(x.m_limbs[i]) * y.m_limbs[j] + result.m_limbs[i + j] + carry;
                result.m_limbs[i + j] = static_cast<u64>(t);
                carry = static_cast<u64>(t >> 64);
            }
        }
        return result;
    }

    bool isZero() const
    {
        return std::all_of(m_limbs.begin(), m_limbs.end(), [](u64 limb) { return limb == 0; });
    }
    bool isOdd() const { return (m_limbs[0] & 1) != 0; }
    u128 low128() const { return (static_cast<u128>(m_limbs[1]) << 64) | m_limbs[0]; }

    void add(const WideUnsigned &other)
    {
        u64 carry = 0;
        for (int i = 0; i < limbCount; ++i) {
            const u128 t = static_cast<u128>(m_limbs[i]) + other.m_limbs[i] + carry;
            m_limbs[i] = static_cast<u64>(t);
            carry = static_cast<u64>(t >> 64);
        }
    }

    // Requires *this >= other.
    void subtract(const WideUnsigned &other)
    {
        u64 borrow = 0;
        for (int i = 0; i < limbCount; ++i) {
            const u64 next =
                (m_limbs[i] < other.m_limbs[i] || (m_limbs[i] == other.m_limbs[i] && borrow)) ? 1 : 0;
            m_limbs[i] = m_limbs[i] - other.m_limbs[i] - borrow;
            borrow = next;
        }
    }

    int compare(const WideUnsigned &other) const
    {
        for (int i = limbCount - 1; i >= 0; --i) {
            if (m_limbs[i] != other.m_limbs[i])
                return m_limbs[i] < other.m_limbs[i] ? -1 : 1;
        }
        return 0;
    }

    void multiplyByPowerOf10(int k)
    {
        for (; k > 0; k -= maxChunk)
            multiply(pow10u64(std::min(k, maxChunk)));
    }

    void multiply(u64 factor)
    {
        u64 carry = 0;
        for (u64 &limb : m_limbs) {
            const u128 t = static_cast<u128>(limb) * factor + carry;
            limb = static_cast<u64>(t);
            carry = static_cast<u64>(t >> 64);
        }
    }

    // Divides in place and gives the remainder.
    u64 divide(u64 divisor)
    {
        u64 remainder = 0;
        for (int i = topLimb(); i >= 0; --i) {
            const u128 t = (static_cast<u128>(remainder) << 64) | m_limbs[i];
            m_limbs[i] = static_cast<u64>(t / divisor);
            remainder = static_cast<u64>(t % divisor);
        }
        return remainder;
    }

    // Divides in place by a divisor below 2^127 and gives the remainder (shift and subtract).
    u128 divide(u128 divisor)
    {
        if (divisor >> 64 == 0)
            return divide(static_cast<u64>(divisor));
        WideUnsigned quotient;
        u128 remainder = 0;
        for (int bit = topLimb() * 64 + 63; bit >= 0; --bit) {
            remainder = (remainder << 1) | ((m_limbs[bit / 64] >> (bit % 64)) & 1);
            if (remainder >= divisor) {
                remainder -= divisor;
                quotient.m_limbs[bit / 64] |= u64(1) << (bit % 64);
            }
        }
        *this = quotient;
        return remainder;
    }

    int digitCount() const
    {
        if (topLimb() < 2)
            return ::digitCount(low128());
        WideUnsigned rest = *this;
        int digits = 0;
        while (rest.m_limbs[0] >= pow10u64(maxChunk) || !rest.fitsOneLimb()) {
            rest.divide(pow10u64(maxChunk));
            digits += maxChunk;
        }
        for (u64 top = rest.m_limbs[0]; top != 0; top /= 10)
            ++digits;
        return digits;
    }

private:
    static constexpr int limbCount = 8;

    // Index of the highest nonzero limb, -1 for zero.
    int topLimb() const
    {
        int top = limbCount - 1;
        while (top >= 0 && m_limbs[top] == 0)
            --top;
        return top;
    }

    bool fitsOneLimb() const
    {
        return std::all_of(m_limbs.begin() + 1, m_limbs.end(), [](u64 limb) { return limb == 0; });
    }

    std::array<u64, limbCount> m_limbs{};
};

// What a rounding cut off: the first removed digit and whether anything after it was nonzero.
struct Dropped
{
    int digit = 0;
    bool rest = false;
};

Dropped dropDigits(WideUnsigned &value, long long count)
{
    if (count > value.digitCount()) {
        const bool nonzero = !value.isZero();
        value = WideUnsigned();
        return {0, nonzero};
    }
    Dropped dropped;
    for (long long remaining = count - 1; remaining > 0; remaining -= maxChunk)
        dropped.rest |=
            value.divide(pow10u64(static_cast<int>(std::min<long long>(remaining, maxChunk)))) != 0;
    dropped.digit = static_cast<int>(value.divide(u64(10)));
    return dropped;
}

// Whether the kept part grows by one unit in magnitude.
bool roundsAway(DecimalHandler::Mode mode, bool negative, const Dropped &dropped, bool lastKeptOdd)
{
    if (dropped.digit == 0 && !dropped.rest)
        return false;
    switch (mode) {
    case DecimalHandler::Mode::Plain:
        return dropped.digit >= 5;
    case DecimalHandler::Mode::Down:
        return negative;
    case DecimalHandler::Mode::Up:
        return !negative;
    case DecimalHandler::Mode::Bankers:
        break;
    }
    return dropped.digit > 5 || (dropped.digit == 5 && (dropped.rest || lastKeptOdd));
}

// Below 10^38, so it is two 19-digit halves.
std::string mantissaText(u128 mantissa)
{
    const u64 high = static_cast<u64>(mantissa / pow10u128(maxChunk));
    const u64 low = static_cast<u64>(mantissa % pow10u128(maxChunk));
    if (high == 0)
        return std::to_string(low);
    const std::string lowDigits = std::to_string(low);
    return std::to_string(high) + std::string(maxChunk - lowDigits.size(), '0') + lowDigits;
}

} // namespace

class DecimalArithmetic
{
public:
    static Decimal make(u128 mantissa, long long exponent, bool negative)
    {
        Decimal result;
        if (mantissa == 0)
            return result;
        while (mantissa >> 64 != 0 && mantissa % 10 == 0) {
            mantissa /= 10;
            ++exponent;
        }
        // Most values fit 64 bits, where division is far cheaper.
        if (mantissa >> 64 == 0) {
            u64 narrow = static_cast<u64>(mantissa);
            for (; narrow % 10 == 0; narrow /= 10)
                ++exponent;
            mantissa = narrow;
        }
        if (exponent < Decimal::minExponent || exponent + digitCount(mantissa) - 1 > Decimal::maxExponent)
            return Decimal::notANumber();
        result.m_mantissa = mantissa;
        result.m_exponent = static_cast<int>(exponent);
        result.m_negative = negative;
        return result;
    }

    // Rounds an exact value (plus a nonzero tail below it when `sticky`) half to even to 38
    // digits and to the smallest unit. A sticky tail needs at least one digit to be dropped.
    static Decimal finish(WideUnsigned value, long long exponent, bool negative, bool sticky = false)
    {
        const long long drop = std::max<long long>(
            {value.digitCount() - Decimal::maxDigits, Decimal::minExponent - exponent, 0});
        if (drop > 0) {
            Dropped dropped = dropDigits(value, drop);
            dropped.rest |= sticky;
            if (roundsAway(DecimalHandler::Mode::Bankers, negative, dropped, value.isOdd()))
                value.add(WideUnsigned(1));
            exponent += drop;
        }
        return make(value.low128(), exponent, negative);
    }

    // What finish gives for a mantissa of 64 bits, without the wide integer when no digit is
    // dropped: below 10^20 a mantissa never has more than 38 digits.
    static Decimal fromNarrow(u64 mantissa, long long exponent, bool negative)
    {
        if (exponent >= Decimal::minExponent)
            return make(mantissa, exponent, negative);
        return finish(WideUnsigned(mantissa), exponent, negative);
    }

    static Decimal add(const Decimal &a, const Decimal &b)
    {
        if (a.m_nan || b.m_nan)
            return Decimal::notANumber();
        if (b.isZero())
            return a;
        if (a.isZero())
            return b;
        const bool aLeads = topPosition(a) >= topPosition(b);
        const Decimal &large = aLeads ? a : b;
        const Decimal &small = aLeads ? b : a;
        WideUnsigned smallMantissa(small.m_mantissa);
        long long smallExponent = small.m_exponent;
        // Far below the large operand's last rounding digit only the small one's sign and
        // nonzeroness matter; a unit there rounds the same and keeps the alignment narrow.
        if (topPosition(small) < topPosition(large) - 41) {
            smallMantissa = WideUnsigned(1);
            smallExponent = topPosition(large) - 42;
        }
        const long long exponent = std::min<long long>(large.m_exponent, smallExponent);
        WideUnsigned x(large.m_mantissa);
        x.multiplyByPowerOf10(static_cast<int>(large.m_exponent - exponent));
        smallMantissa.multiplyByPowerOf10(static_cast<int>(smallExponent - exponent));
        if (large.m_negative == small.m_negative) {
            x.add(smallMantissa);
            return finish(x, exponent, large.m_negative);
        }
        const int order = x.compare(smallMantissa);
        if (order == 0)
            return Decimal();
        if (order < 0) {
            smallMantissa.subtract(x);
            return finish(smallMantissa, exponent, small.m_negative);
        }
        x.subtract(smallMantissa);
        return finish(x, exponent, large.m_negative);
    }

    static Decimal multiply(const Decimal &a, const Decimal &b)
    {
        if (a.m_nan || b.m_nan)
            return Decimal::notANumber();
        const WideUnsigned product =
            WideUnsigned::product(WideUnsigned(a.m_mantissa), WideUnsigned(b.m_mantissa));
        return finish(product, static_cast<long long>(a.m_exponent) + b.m_exponent,
                      a.m_negative != b.m_negative);
    }

    static Decimal divide(const Decimal &a, const Decimal &b)
    {
        if (a.m_nan || b.m_nan || b.isZero())
            return Decimal::notANumber();
        if (a.isZero())
            return Decimal();
        // Scaled so that the quotient has at least 39 digits: the rounding digit is always
        // among them and the remainder only tells whether more follows.
        const int scale = Decimal::maxDigits + 1 - digitCount(a.m_mantissa) + digitCount(b.m_mantissa);
        WideUnsigned quotient(a.m_mantissa);
        quotient.multiplyByPowerOf10(scale);
        const u128 remainder = quotient.divide(b.m_mantissa);
        return finish(quotient, static_cast<long long>(a.m_exponent) - b.m_exponent - scale,
                      a.m_negative != b.m_negative, remainder != 0);
    }

    static int compareMagnitude(const Decimal &a, const Decimal &b)
    {
        if (a.isZero() || b.isZero())
            return (a.isZero() ? 0 : 1) - (b.isZero() ? 0 : 1);
        if (topPosition(a) != topPosition(b))
            return topPosition(a) < topPosition(b) ? -1 : 1;
        // Same leading position: aligning the coarser one keeps it within 38 digits.
        const int exponent = std::min(a.m_exponent, b.m_exponent);
        const u128 x = a.m_mantissa * pow10u128(a.m_exponent - exponent);
        const u128 y = b.m_mantissa * pow10u128(b.m_exponent - exponent);
        return x == y ? 0 : (x < y ? -1 : 1);
    }

    static Decimal round(const Decimal &value, const DecimalHandler &handler)
    {
        const long long exponent = -static_cast<long long>(handler.scale());
        if (value.m_nan || value.isZero() || value.m_exponent >= exponent)
            return value;
        if (value.m_mantissa >> 64 == 0 && exponent - value.m_exponent <= maxChunk)
            return roundNarrow(value, static_cast<int>(exponent - value.m_exponent), handler);
        WideUnsigned kept(value.m_mantissa);
        const Dropped dropped = dropDigits(kept, exponent - value.m_exponent);
        if (roundsAway(handler.mode(), value.m_negative, dropped, kept.isOdd()))
            kept.add(WideUnsigned(1));
        return make(kept.low128(), exponent, value.m_negative);
    }

    // As round, in 64 bits: the mantissa fits them and at most 19 digits go.
    static Decimal roundNarrow(const Decimal &value, int drop, const DecimalHandler &handler)
    {
        const u64 mantissa = static_cast<u64>(value.m_mantissa);
        const u64 below = pow10u64(drop - 1);
        const u64 kept = mantissa / (below * 10);
        const u64 cut = mantissa % (below * 10);
        const Dropped dropped{static_cast<int>(cut / below), cut % below != 0};
        const bool away = roundsAway(handler.mode(), value.m_negative, dropped, (kept & 1) != 0);
        return make(u128(kept) + (away ? 1 : 0), static_cast<long long>(value.m_exponent) + drop,
                    value.m_negative);
    }

    static long long topPosition(const Decimal &value)
    {
        return static_cast<long long>(value.m_exponent) + digitCount(value.m_mantissa) - 1;
    }
};

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Sign, digits with at most one '.', then an optional exponent; nothing else.
Decimal parseNumber(const std::string &text)
{
    std::size_t i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    WideUnsigned mantissa;
    int kept = 0;
    bool sticky = false;
    bool anyDigit = false;
    bool afterPoint = false;
    long long exponent = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !afterPoint) {
            afterPoint = true;
            continue;
        }
        if (!isDigit(c))
            break;
        anyDigit = true;
        const int digit = c - '0';
        if (kept <= Decimal::maxDigits && (kept > 0 || digit != 0)) {
            mantissa.multiply(10);
            mantissa.add(WideUnsigned(static_cast<u128>(digit)));
            ++kept;
            exponent -= afterPoint ? 1 : 0;
        } else if (kept > Decimal::maxDigits) {
            // Beyond the 39 digits the rounding needs, a digit only matters as "nonzero".
            sticky |= digit != 0;
            exponent += afterPoint ? 0 : 1;
        } else {
            exponent -= afterPoint ? 1 : 0; // a leading zero
        }
    }
    if (!anyDigit)
        return Decimal::notANumber();
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        const bool negativeExponent = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '-' || text[i] == '+'))
            ++i;
        if (i == text.size())
            return Decimal::notANumber();
        long long written = 0;
        for (; i < text.size() && isDigit(text[i]); ++i)
            written = std::min<long long>(written * 10 + (text[i] - '0'), 1'000'000'000);
        exponent += negativeExponent ? -written : written;
    }
    if (i != text.size())
        return Decimal::notANumber();
    return DecimalArithmetic::finish(mantissa, exponent, negative, sticky);
}

// A double that is m / 10^k for a whole m below 10^15 (k = 2 or 3: cents, rates) has m x 10^-k
// as its shortest round-trip text: any two decimals of at most 15 digits in the double range
// round to different doubles, so the shortest text, no longer than m's, is that decimal.
std::optional<Decimal> fewPlaces(double value)
{
    for (const int places : {2, 3}) {
        const double scale = places == 2 ? 100.0 : 1000.0;
        const double whole = std::nearbyint(value * scale);
        if (std::abs(whole) < 1e15 && whole / scale == value)
            return DecimalArithmetic::fromNarrow(static_cast<u64>(std::abs(whole)), -places, whole < 0);
    }
    return std::nullopt;
}

// The scientific text std::to_chars writes ("-1.2345e-07"): at most 17 digits, read into 64 bits.
Decimal fromScientific(std::string_view text)
{
    const bool negative = text.front() == '-';
    std::size_t i = negative ? 1 : 0;
    u64 mantissa = 0;
    long long exponent = 0;
    int digits = 0;
    bool afterPoint = false;
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] == '.') {
            afterPoint = true;
            continue;
        }
        mantissa = mantissa * 10 + static_cast<u64>(text[i] - '0');
        exponent -= afterPoint ? 1 : 0;
        ++digits;
    }
    if (digits > maxChunk || i + 2 >= text.size())
        return parseNumber(std::string(text));
    int written = 0;
    std::from_chars(text.data() + i + 2, text.data() + text.size(), written);
    exponent += text[i + 1] == '-' ? -written : written;
    return DecimalArithmetic::fromNarrow(mantissa, exponent, negative);
}

} // namespace

Decimal::Decimal() = default;

Decimal::Decimal(std::int64_t value)
{
    const u64 magnitude = value < 0 ? u64(0) - static_cast<u64>(value) : static_cast<u64>(value);
    *this = DecimalArithmetic::make(magnitude, 0, value < 0);
}

Decimal Decimal::fromParts(std::int64_t mantissa, int exponent)
{
    const u64 magnitude = mantissa < 0 ? u64(0) - static_cast<u64>(mantissa) : static_cast<u64>(mantissa);
    return DecimalArithmetic::fromNarrow(magnitude, exponent, mantissa < 0);
}

Decimal Decimal::fromDouble(double value)
{
    if (!std::isfinite(value))
        return notANumber();
    if (const std::optional<Decimal> few = fewPlaces(value))
        return *few;
    // Scientific form: the plain form writes every digit of a large whole double.
    std::array<char, 64> text{};
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::scientific);
    return fromScientific(std::string_view(text.data(), static_cast<std::size_t>(written.ptr - text.data())));
}

Decimal Decimal::fromString(const QString &text)
{
    const QString trimmed = text.trimmed();
    for (const QChar c : trimmed) {
        if (c.unicode() > 127)
            return notANumber();
    }
    return parseNumber(trimmed.toStdString());
}

Decimal Decimal::notANumber()
{
    Decimal result;
    result.m_nan = true;
    return result;
}

bool Decimal::isNaN() const
{
    return m_nan;
}

bool Decimal::isZero() const
{
    return !m_nan && m_mantissa == 0;
}

bool Decimal::isNegative() const
{
    return m_negative;
}

double Decimal::toDouble() const
{
    if (m_nan)
        return std::numeric_limits<double>::quiet_NaN();
    // A mantissa below 2^53 and a power of ten up to 10^22 are exact doubles, so one IEEE
    // multiplication or division rounds the exact value correctly, as reading the text does.
    if (m_mantissa < (u128(1) << 53) && std::abs(m_exponent) < static_cast<int>(exactPowersOf10.size())) {
        const auto mantissa = static_cast<double>(static_cast<u64>(m_mantissa));
        const double power = exactPowersOf10[static_cast<std::size_t>(std::abs(m_exponent))];
        const double magnitude = m_exponent < 0 ? mantissa / power : mantissa * power;
        return m_negative ? -magnitude : magnitude;
    }
    // No decimal point in the text, so the C locale's point never matters.
    // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on chained std::string +.
    std::string text = m_negative ? "-" : "";
    text.append(mantissaText(m_mantissa)).append("e").append(std::to_string(m_exponent));
    return std::strtod(text.c_str(), nullptr);
}

QString Decimal::toString() const
{
    if (m_nan)
        return QStringLiteral("NaN");
    QString digits = QString::fromLatin1(mantissaText(m_mantissa));
    if (m_exponent >= 0) {
        digits.append(QString(m_mantissa == 0 ? 0 : m_exponent, u'0'));
    } else {
        const qsizetype pointAt = digits.size() + m_exponent;
        if (pointAt <= 0)
            digits.prepend(QStringLiteral("0.") + QString(-pointAt, u'0'));
        else
            digits.insert(pointAt, u'.');
    }
    return m_negative ? digits.prepend(u'-') : digits;
}

std::int64_t Decimal::toInt64() const
{
    if (m_nan)
        return 0;
    const u128 limit = m_negative ? u128(1) << 63 : (u128(1) << 63) - 1;
    u128 magnitude = m_mantissa;
    if (m_exponent < 0)
        magnitude = -m_exponent > maxDigits ? 0 : magnitude / pow10u128(-m_exponent);
    else if (digitCount(magnitude) + m_exponent > 20)
        magnitude = limit;
    else
        magnitude *= pow10u128(m_exponent);
    magnitude = std::min(magnitude, limit);
    const u64 bits = static_cast<u64>(magnitude);
    return m_negative ? static_cast<std::int64_t>(u64(0) - bits) : static_cast<std::int64_t>(bits);
}

Decimal Decimal::operator-() const
{
    Decimal result = *this;
    if (!m_nan && m_mantissa != 0)
        result.m_negative = !m_negative;
    return result;
}

Decimal Decimal::operator+(const Decimal &other) const
{
    return DecimalArithmetic::add(*this, other);
}

Decimal Decimal::operator-(const Decimal &other) const
{
    return DecimalArithmetic::add(*this, -other);
}

Decimal Decimal::operator*(const Decimal &other) const
{
    return DecimalArithmetic::multiply(*this, other);
}

Decimal Decimal::operator/(const Decimal &other) const
{
    return DecimalArithmetic::divide(*this, other);
}

// NaN sorts after every number so that a sort stays total; it is still equal to nothing.
int Decimal::compare(const Decimal &other) const
{
    if (m_nan || other.m_nan)
        return m_nan ? 1 : -1;
    if (m_negative != other.m_negative)
        return m_negative ? -1 : 1;
    const int magnitude = DecimalArithmetic::compareMagnitude(*this, other);
    return m_negative ? -magnitude : magnitude;
}

bool Decimal::operator==(const Decimal &other) const
{
    return !m_nan && !other.m_nan && m_negative == other.m_negative && m_exponent == other.m_exponent &&
           m_mantissa == other.m_mantissa;
}

bool Decimal::operator<(const Decimal &other) const
{
    return !m_nan && !other.m_nan && compare(other) < 0;
}

bool Decimal::operator<=(const Decimal &other) const
{
    return !m_nan && !other.m_nan && compare(other) <= 0;
}

bool Decimal::operator>(const Decimal &other) const
{
    return !m_nan && !other.m_nan && compare(other) > 0;
}

bool Decimal::operator>=(const Decimal &other) const
{
    return !m_nan && !other.m_nan && compare(other) >= 0;
}

Decimal Decimal::rounded(const DecimalHandler &handler) const
{
    return DecimalArithmetic::round(*this, handler);
}

namespace {

// QVariant holds decimals, compares them with operator== and shows them as text or double.
const bool metaTypeRegistered = [] {
    qRegisterMetaType<Decimal>("Decimal");
    QMetaType::registerConverter<Decimal, QString>(&Decimal::toString);
    QMetaType::registerConverter<Decimal, double>(&Decimal::toDouble);
    return true;
}();

} // namespace
