/*
 * Sums each member's end forces into the supports at its two ends, so an inner support collects
 * from the member on either side.
 */
#include "statics/planar/PlanarSupportForces.h"

void AddEndForces(SPlanarSupport& support, const PlanarRow& endForces, const PlanarRow& unit,
                  const std::array<double, 3>& shares)
{
    const double moment = endForces[planarMoment] * unit[0];
    support.moment += moment;
    support.force += endForces[planarShear] * unit[0];
    for (std::size_t i = 0; i < 3; ++i)
        support.parts[i] += moment * shares[i];
}

void CollectSupportForces(const SPlanarModel& model, SPlanarCaseResult& result)
{
    static constexpr PlanarRow kUnit{1, 0, 0};
    // Starting from zeroed supports keeps a reused result from adding to its former sums.
    result.supports.assign(model.nodes.size(), SPlanarSupport{});
    // Member m lies between nodes m and m + 1.
    for (std::size_t m = 0; m < result.members.size() && m + 1 < model.nodes.size(); ++m) {
        const PlanarEndForces& f = result.members[m].endForces;
        AddEndForces(result.supports[m], f[0], kUnit, model.nodes[m].shares);
        AddEndForces(result.supports[m + 1], f[1], kUnit, model.nodes[m + 1].shares);
    }
}
