/*
 * Decides whether a beam model and a combination's entries can be calculated, and translates
 * refusals and solver errors into message ids. The model check stops at its first refusal, whose
 * reason and index then select and fill the message. A message id of 0 means that nothing was
 * refused.
 */
#include "statics/planar/PlanarModelCheck.h"

#include "resources/statics_resourcesIds.h"
#include "statics/matrix/FinitePositive.h"
#include "statics/matrix/QvMatrise.h"

#include <cmath>

namespace {

// The entry check's answer for a long-term share above psi.
constexpr int kLongTermAbovePsi = -3;

} // namespace

SPlanarRefusal CheckPlanarModel(const SPlanarModel& model)
{
    const std::size_t nMembers = model.members.size();
    // Must come first, because the later checks index the nodes by member number.
    if (nMembers == 0 || model.nodes.size() != nMembers + 1)
        return {SPlanarRefusal::noChain, 0};
    for (std::size_t j = 1; j < nMembers; ++j)
        if (model.nodes[j].kind == SPlanarNode::kindCantilever)
            return {SPlanarRefusal::interiorCantilever, int(j)};
    for (std::size_t m = 0; m < nMembers; ++m) {
        // Interior nodes are already known to be supported, so this can only strike a beam of a
        // single member.
        if (model.nodes[m].kind == SPlanarNode::kindCantilever
            && model.nodes[m + 1].kind == SPlanarNode::kindCantilever)
            return {SPlanarRefusal::noSupportedEnd, int(m)};
        const SPlanarMember& member = model.members[m];
        if (!IsFinitePositive(member.length) || !IsFinitePositive(member.inertia) || !IsFinitePositive(member.modulus))
            return {SPlanarRefusal::notStiff, int(m)};
    }
    return {};
}

UINT PlanarRefusalMessage(const SPlanarRefusal& refusal)
{
    switch (refusal.reason) {
    case SPlanarRefusal::none:
        return 0;
    case SPlanarRefusal::noChain:
        return IDS_CHECK_NO_SPANS;
    case SPlanarRefusal::interiorCantilever:
        return IDS_SUPPORT_NOT_HERE;
    case SPlanarRefusal::noSupportedEnd:
        return IDS_CHECK_SPAN_NO_SUPPORT;
    case SPlanarRefusal::notStiff:
        return IDS_CHECK_SPAN_STIFFNESS;
    }
    // Reached only for a value outside the enumeration.
    return 0;
}

// The last entry with a non-zero answer decides the message. For a serviceability type with the
// share check on, answers -1, -3 give the long-term message and -3, -1 the combination tree
// message. A combination without entries is refused as well.
UINT CheckPlanarEntries(const std::vector<int>& entryAnswers, int nCombinationType, bool bCheckLongTermShares)
{
    if (entryAnswers.empty())
        return IDS_COMBINATION_TREE;
    const bool bServiceability = nCombinationType == 1 || nCombinationType == 7 || nCombinationType == 8;
    UINT nMessage = 0;
    for (const int nAnswer : entryAnswers) {
        if (nAnswer == kLongTermAbovePsi && bCheckLongTermShares && bServiceability)
            nMessage = IDS_CHECK_LONGTERM_ABOVE_PSI;
        else if (nAnswer != 0)
            nMessage = IDS_COMBINATION_TREE;
    }
    return nMessage;
}

UINT PlanarSolverMessage(int nCode)
{
    return nCode == CQvMatrise::errZeroPivot ? IDS_SOLVER_ZERO_PIVOT : IDS_SOLVER_NEARLY_SINGULAR;
}
