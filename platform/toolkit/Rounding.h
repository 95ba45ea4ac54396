#pragma once
// The drawing code turns floating-point values into integers by rounding to
// the nearest integer with halves going to the even neighbour (4.5 gives 4,
// 5.5 gives 6), whatever the current floating-point rounding mode is.

#include <cmath>

inline int RoundHalfEven(double value)
{
    const double below = std::floor(value);
    const double fraction = value - below;
    // The parity matters only for a half; the result is an int, so `below` fits a long long.
    const bool up = fraction > 0.5 || (fraction == 0.5 && (static_cast<long long>(below) & 1) != 0);
    return int(up ? below + 1.0 : below);
}
