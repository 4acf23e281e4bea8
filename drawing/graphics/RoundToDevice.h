#pragma once
// A figure value turned to whole device units, as the figures and their
// views place their points: floor(v + 0.5), so halves go up (2.5 gives 3,
// -2.5 gives -2). Neither clamped nor guarded against NaN, and the half is
// found by the sum, not by the fraction: not the framework's RoundHalfUp.

#include <cmath>

inline int RoundToDevice(double v)
{
    return int(std::floor(v + 0.5));
}
