#pragma once

#include <cmath>

// What a stored number may be: finite, and small enough that a double still keeps it to the
// cent (15 significant digits). Nothing beyond is written, and number fields refuse it.
namespace StoredNumber {

inline constexpr double limit = 1e13;

inline bool fits(double value)
{
    return std::isfinite(value) && std::abs(value) <= limit;
}

} // namespace StoredNumber
