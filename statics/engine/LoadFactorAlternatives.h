#pragma once
// CLoadFactorAlternatives: every choice of factor for every entry of a
// combination, depth-first over the entries in list order. An entry with
// a = psi x gmax and b = psi x gmin offers a only when a equals b, else a
// then b, and 0 as a third when a and b have different signs. A span-wise
// entry counts as one variable entry per member that its load case loads
// (expanded in place, members in order).
//
// The leaf sees the factor of every entry and the all-minimum flag: every
// permanent entry at its minimum factor (or 0) and every other entry at 0.

#include <functional>
#include <vector>

class CLoadFactorAlternatives {
public:
    // One entry after the expansion of span-wise entries: a load set (the
    // caller's index: a load case, or a load case on one member), its kind
    // and its two products.
    struct SEntry {
        int loadSet = 0;
        int kind = 0; // SBeamEntry::kind...
        double a = 1; // psi x gmax
        double b = 1; // psi x gmin
    };
    // The factor of each entry in order, and the all-minimum flag. A false
    // answer stops the enumeration.
    using Leaf = std::function<bool(const std::vector<double>& factors, bool bAllMinimum)>;

    // The alternatives of one entry, in order.
    static std::vector<double> Factors(double a, double b);
    // Calls the leaf for every alternative; false after the first refusal
    // (no later alternative is visited). Without entries, one leaf.
    static bool Enumerate(const std::vector<SEntry>& entries, const Leaf& leaf);
    // The number of leaves Enumerate visits.
    static long long Count(const std::vector<SEntry>& entries);
};
