#pragma once
// CLongTermShares: the rules of the long-term share of a section's largest
// and smallest moment in Dunmar's combination records: the share as an
// average weighted by the variable moments, and the factor it gives.

#include <algorithm>

class CLongTermShares {
public:
    // (w0 s0 + w1 s1) / (w0 + w1), limited to 0 ... 1; s0 when the weights
    // add up to 0.
    static double Weighted(double w0, double w1, double s0, double s1)
    {
        return Average(w0, w1, s0, s1, 0.0);
    }
    // The same average of two factors, limited to 0.5 ... 1.
    static double WeightedFactor(double w0, double w1, double s0, double s1)
    {
        return Average(w0, w1, s0, s1, 0.5);
    }
    // 0.6 s + 0.4, limited to 0.5 ... 1 (as a combination entry's factor).
    static double Factor(double share) { return std::clamp(0.6 * share + 0.4, 0.5, 1.0); }

private:
    static double Average(double w0, double w1, double s0, double s1, double lowest)
    {
        if (w0 + w1 == 0.0)
            return s0;
        return std::clamp((w0 * s0 + w1 * s1) / (w0 + w1), lowest, 1.0);
    }
};
