/*
 * Builds the small beam models that the engine tests solve and reads their results back. Beam
 * strings equal members between the given supports and sets their cross-section points; loads are
 * then grouped into load cases, and combinations refer to these by index, so a load case has to be
 * added before the combination that names it.
 */
#include "tests/statics/engine/EngineTestSupport.h"

#include "statics/model/loads/EnkLastQvRec.h"

namespace enginetest {

namespace {

SBeamNode Locked(std::initializer_list<int> flags)
{
    SBeamNode n;
    // The flags index the array directly, so slot 0 stays unlocked for the supports below.
    for (int f : flags)
        n.locked[std::size_t(f)] = true;
    return n;
}

} // namespace

SBeamNode Free()
{
    return {};
}

SBeamNode Pinned()
{
    return Locked({1, 2, 3});
}

SBeamNode Roller()
{
    return Locked({2, 3});
}

SBeamNode Fixed()
{
    return Locked({1, 2, 3, 4, 5, 6});
}

SBeamEngineInput Beam(std::initializer_list<SBeamNode> nodes, double length)
{
    SBeamEngineInput input;
    input.modulus = kE;
    input.nodes = nodes;
    // Written as i + 1 < size so that an empty node list gives no members instead of wrapping
    // round.
    for (std::size_t i = 0; i + 1 < input.nodes.size(); ++i) {
        SBeamSpan span;
        span.length = length;
        span.segments.push_back(SBeamSegment{0, length, kA, kI, kI, false, false});
        input.spans.push_back(span);
    }
    SetSections(input, 20);
    return input;
}

void SetSections(SBeamEngineInput& input, int nParts)
{
    for (SBeamSpan& span : input.spans) {
        span.sections.clear();
        // Both ends are included: 20 parts of 6000 give 21 points 300 apart. nParts must not be 0.
        for (int i = 0; i <= nParts; ++i)
            span.sections.push_back(span.length * i / nParts);
    }
}

SBeamCaseLoad Uniform(int span, double q, int direction)
{
    return {span, SBeamLoad{CEnkLastQvRec::kindUniform, direction, 0, 0, q, 0}};
}

SBeamCaseLoad Point(int span, double a, double P, int direction)
{
    return {span, SBeamLoad{CEnkLastQvRec::kindPoint, direction, a, 0, P, 0}};
}

SBeamCaseLoad NormalForce(int span, double a, double N)
{
    return {span, SBeamLoad{CEnkLastQvRec::kindNormalForce, 1, a, 0, N, 0}};
}

SBeamCaseLoad Trapezoid(int span, double a, double c, double q1, double q2)
{
    return {span, SBeamLoad{CEnkLastQvRec::kindTrapezoid, 2, a, c, q1, q2}};
}

int AddLoadCase(SBeamEngineInput& input, std::initializer_list<SBeamCaseLoad> loads)
{
    input.loadCases.push_back(SBeamLoadCase{loads});
    return int(input.loadCases.size()) - 1;
}

void AddSingleCombination(SBeamEngineInput& input, int nCase, int nType)
{
    SBeamCombination c;
    c.type = nType;
    // Equal factors leave the entry one choice, so the combination has a single alternative.
    c.entries.push_back(SBeamEntry{nCase, SBeamEntry::kindPermanent, 1, 1, 1});
    input.combinations.push_back(c);
}

const SSectionEnvelope& Section(const CBeamEngine& engine, int c, int s, int j)
{
    return engine.GetResults().combinations[std::size_t(c)].sections[std::size_t(s)][std::size_t(j)];
}

} // namespace enginetest
