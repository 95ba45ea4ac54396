#pragma once
// The drawing code turns floating-point values into integers by rounding to
// the nearest integer with halves going to the even neighbour (4.5 gives 4,
// 5.5 gives 6), whatever the current floating-point rounding mode is.

#include <cmath>

inline int RoundHalfEven(double value)
{
    const double below = std::floor(value);
    const double fraction = value - below;
    const bool belowIsOdd = std::fmod(below, 2.0) != 0.0;
    const bool up = fraction > 0.5 || (fraction == 0.5 && belowIsOdd);
    return int(up ? below + 1.0 : below);
}
