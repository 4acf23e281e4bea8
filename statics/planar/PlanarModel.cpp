/*
 * Spreads one load over the members it covers, walking right from its own member and tracking
 * where each one starts. Loads other than trapezoids, and trapezoids with a negative member or no
 * positive length, are appended unchanged.
 */
#include "statics/planar/PlanarModel.h"

#include "statics/model/loads/EnkLastQvRec.h"

#include <algorithm>

void AppendAlongMembers(const SPlanarModel& model, const SPlanarCaseLoad& load, SPlanarLoadCase& loadCase)
{
    const std::size_t nMembers = model.members.size();
    SPlanarCaseLoad part = load;
    if (load.load.kind != CEnkLastQvRec::kindTrapezoid || load.member < 0 || !(load.load.d > 0)) {
        loadCase.loads.push_back(part);
        return;
    }
    const double slope = (load.load.value2 - load.load.value) / load.load.d;
    const double end = load.load.a + load.load.d;  // from the start of the load's member
    double memberStart = 0;                          // of the part's member, from the load's member start
    for (std::size_t m = std::size_t(load.member); m < nMembers; ++m) {
        const double L = model.members[m].length;
        const bool bLast = m + 1 == nMembers || end <= memberStart + L;
        // With two members of 5000, a = 3000, d = 4000 and intensities 10 to 30, the parts are
        // 3000 to 5000 with 10 to 20, then 0 to 2000 with 20 to 30.
        const double from = std::max(load.load.a, memberStart), to = bLast ? end : memberStart + L;
        if (to - from >= 1e-19) {
            part.member = int(m);
            part.load.a = from - memberStart;
            part.load.d = to - from;
            part.load.value = load.load.value + slope * (from - load.load.a);
            part.load.value2 = bLast ? load.load.value2 : load.load.value + slope * (to - load.load.a);
            loadCase.loads.push_back(part);
        }
        if (bLast)
            return;
        memberStart += L;
    }
    // Reached only when the load's member index lies past the last member.
    loadCase.loads.push_back(load);
}
