#pragma once
// The magnitude at or below which a value of the steel sections and checks
// counts as zero.

inline constexpr double kSteelZero = 1e-19;
