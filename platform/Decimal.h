#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>

class DecimalHandler;

__extension__ typedef unsigned __int128 DecimalMantissa;

// A base-10 number with up to 38 significant digits, in place of the platform's decimal
// number type. + - x are exact up to 38 digits; / rounds to 38 digits. Division by zero and
// invalid text give the not-a-number decimal, which compares unequal to everything and
// must never be stored. A result is never to be dropped: every value returned is [[nodiscard]].
class [[nodiscard]] Decimal
{
public:
    static constexpr int maxDigits = 38;
    // The smallest unit is 10^minExponent: finer results are rounded (half to even) to it.
    // Magnitudes stay below 10^(maxExponent + 1): a larger result is NaN.
    static constexpr int minExponent = -360;
    static constexpr int maxExponent = 360;

    Decimal(); // zero
    Decimal(std::int64_t value);
    Decimal(int value) : Decimal(static_cast<std::int64_t>(value)) {}

    // mantissa x 10^exponent
    static Decimal fromParts(std::int64_t mantissa, int exponent);
    // Through the double's shortest round-trip text, so 2.675 becomes exactly 2.675.
    static Decimal fromDouble(double value);
    // Plain or scientific text with '.' as the decimal point ("-12.5", "1e-3"), blanks around it
    // ignored; NaN otherwise. More than 38 digits are rounded half to even.
    static Decimal fromString(const QString &text);
    static Decimal notANumber();
    static Decimal zero() { return Decimal(); }
    static Decimal one() { return Decimal(1); }

    bool isNaN() const;
    bool isZero() const;
    bool isNegative() const;

    double toDouble() const;
    // Plain decimal notation without exponent and without trailing zeros ("0.125", "-3", "NaN").
    QString toString() const;
    // Whole part, cut toward zero; saturates at the int64 limits, 0 for NaN.
    std::int64_t toInt64() const;

    Decimal operator-() const;
    Decimal operator+(const Decimal &other) const;
    Decimal operator-(const Decimal &other) const;
    Decimal operator*(const Decimal &other) const;
    Decimal operator/(const Decimal &other) const;
    Decimal &operator+=(const Decimal &other) { return *this = *this + other; }
    Decimal &operator-=(const Decimal &other) { return *this = *this - other; }
    Decimal &operator*=(const Decimal &other) { return *this = *this * other; }
    Decimal &operator/=(const Decimal &other) { return *this = *this / other; }

    // -1, 0 or 1; NaN compares as unordered: compare() gives 0 only for equal numbers, and
    // every relational operator below is false when either side is NaN.
    int compare(const Decimal &other) const;
    bool operator==(const Decimal &other) const;
    bool operator!=(const Decimal &other) const { return !(*this == other); }
    bool operator<(const Decimal &other) const;
    bool operator<=(const Decimal &other) const;
    bool operator>(const Decimal &other) const;
    bool operator>=(const Decimal &other) const;

    // Rounded to the handler's scale by the handler's mode.
    Decimal rounded(const DecimalHandler &handler) const;

private:
    // Representation is private to Decimal.cpp; see there.
    friend class DecimalArithmetic;
    bool m_nan = false;
    bool m_negative = false;
    int m_exponent = 0;
    DecimalMantissa m_mantissa = 0; // < 10^38
};

Q_DECLARE_METATYPE(Decimal)
