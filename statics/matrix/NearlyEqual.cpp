/*
 * Answers tolerant comparisons of calculated floats; zeros are settled first, before the strict
 * tests.
 */
#include "statics/matrix/NearlyEqual.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

bool IsNearlyEqual(float a, float b)
{
    const float tolerance = std::max(std::fabs(a), std::fabs(b)) * 2e-6f;
    // Two zeros would fail the strict test below.
    if (tolerance == 0.0f)
        return true;
    return std::fabs(a - b) < tolerance;
}

bool IsWithinLimit(float value, float limit)
{
    if (value == 0.0f)
        return true;
    if (limit == FLT_MAX)
        return false;
    return value < limit || value == FLT_MAX;
}
