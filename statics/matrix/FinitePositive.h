#pragma once
// A length, modulus or other value that a calculation can divide by: a
// finite number above 0 (not NaN, not an infinity).

#include <cmath>

inline bool IsFinitePositive(double v)
{
    return std::isfinite(v) && v > 0;
}
