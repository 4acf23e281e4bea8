#pragma once
// The two comparisons of the statics and the steel checks. The framework
// compares floats exactly; these are for calculated values.

// True when |a - b| is below 2e-6 times the larger magnitude, and when
// both are 0.
bool IsNearlyEqual(float a, float b);

// True for a value of 0; false when the limit is the largest float (a limit
// that is not set); otherwise true when the value is below the limit or is
// itself the largest float.
bool IsWithinLimit(float value, float limit);
