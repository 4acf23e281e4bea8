#pragma once
// One third as the program has always stored it, a float's third: the
// centroids of load trapezoids and moment areas are placed with it, so
// that they come out as they always have.

inline constexpr double kStoredThird = double(0.33333334f);
