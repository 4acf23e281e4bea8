/*
 * Runs through the combinations of load factors by recursion, one level per entry, and hands each
 * complete set to the caller's leaf. Visit writes its choice into one shared vector and passes the
 * all-minimum flag down; a refusal from the leaf travels back up through every level. Factors
 * supplies the choices both here and in Count, which keeps the two in agreement.
 */
#include "statics/engine/LoadFactorAlternatives.h"

#include "statics/engine/BeamEngineInput.h"
#include "statics/matrix/NearlyEqual.h"

#include <cmath>

namespace {

constexpr double kZero = 1e-19;

struct CWalk {
    const std::vector<CLoadFactorAlternatives::SEntry>& entries;
    const CLoadFactorAlternatives::Leaf& leaf;
    std::vector<double> factors;

    bool Visit(std::size_t i, bool bAllMinimum)
    {
        if (i == entries.size())
            return leaf(factors, bAllMinimum);
        const auto& e = entries[i];
        for (double v : CLoadFactorAlternatives::Factors(e.a, e.b)) {
            const bool bMinimum = (e.kind == SBeamEntry::kindPermanent && IsNearlyEqual(float(v), float(e.b)))
                || std::fabs(v) < kZero;
            // The vector is overwritten in place, so a leaf that wants to keep a set must copy it.
            factors[i] = v;
            if (!Visit(i + 1, bAllMinimum && bMinimum))
                return false;
        }
        return true;
    }
};

} // namespace

std::vector<double> CLoadFactorAlternatives::Factors(double a, double b)
{
    if (IsNearlyEqual(float(a), float(b)))
        return {a};
    // When b is 0 the product is 0 and the pair already contains the zero, so 1.5 and 0 give two
    // choices, while 1.2 and -0.3 give three.
    if (a * b < 0)
        return {a, b, 0.0};
    return {a, b};
}

bool CLoadFactorAlternatives::Enumerate(const std::vector<SEntry>& entries, const Leaf& leaf)
{
    CWalk walk{entries, leaf, std::vector<double>(entries.size(), 0.0)};
    return walk.Visit(0, true);
}

long long CLoadFactorAlternatives::Count(const std::vector<SEntry>& entries)
{
    long long n = 1;
    for (const auto& e : entries)
        n *= static_cast<long long>(Factors(e.a, e.b).size());
    return n;
}
