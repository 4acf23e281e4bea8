// The vertical-plane solution against hand values of continuous beams:
// moments at supports and in spans, reactions, rotations and the support
// moments that springs and columns take. Stored moments are negative when
// sagging.
#include "statics/planar/PlanarModelCheck.h"
#include "statics/planar/PlanarSolution.h"
#include "statics/model/loads/EnkLastQvRec.h"
#include "resources/statics_resourcesIds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

// The values are in N and mm, so moments come out in N mm and rotations in radians. With q = 10
// the midspan moment of a simple span, q L^2 / 8, is 4.5e7.
constexpr double L = 6000, E = 210000, I = 8.356e7; // an IPE 300
constexpr double kUniformQ = 10;                             // N/mm
constexpr double kEIOverL = E * I / L;                    // the span's EI / L

// Members of length L (cantilevers of length c) between nodes of the
// given kinds; sections at the quarter points.
SPlanarModel Beam(std::initializer_list<int> kinds, double c = L)
{
    SPlanarModel model;
    for (int kind : kinds) {
        SPlanarNode node;
        node.kind = kind;
        model.nodes.push_back(node);
    }
    // The bound m + 1 < size gives an empty or one-node list no members and cannot underflow;
    // Beam({1}) in the refusal test relies on that.
    for (std::size_t m = 0; m + 1 < model.nodes.size(); ++m) {
        const bool bCantilever = model.nodes[m].kind == 0 || model.nodes[m + 1].kind == 0;
        const double length = bCantilever ? c : L;
        model.members.push_back({length, I, E, 0, {0, length / 4, length / 2, 3 * length / 4, length}});
    }
    // Each node stands at the summed length of the members before it: Beam({0, 1, 1, 0}, 1500)
    // gives 0, 1500, 7500 and 9000. The last node has no member after it, hence the test on j.
    double x = 0;
    for (std::size_t j = 0; j < model.nodes.size(); ++j) {
        model.nodes[j].face.position = x;
        if (j < model.members.size())
            x += model.members[j].length;
    }
    return model;
}

SPlanarLoadCase UniformOnAll(const SPlanarModel& model, double intensity = kUniformQ)
{
    SPlanarLoadCase loadCase;
    for (std::size_t m = 0; m < model.members.size(); ++m)
        loadCase.loads.push_back({int(m), {CEnkLastQvRec::kindUniform, 0, 0, intensity, 0}});
    return loadCase;
}

// A failed run is recorded with EXPECT, because ASSERT cannot be used in a function that returns a
// value, and the load case is solved all the same. Tests that expect an error code call
// RunCalculation themselves.
SPlanarCaseResult Solve(const SPlanarModel& model, const SPlanarLoadCase& loadCase)
{
    CPlanarSolution solution;
    EXPECT_EQ(solution.RunCalculation(model), CQvMatrise::errNone);
    SPlanarCaseResult result;
    solution.SolveLoadCase(loadCase, result);
    return result;
}

// Sections 0 to 4 are the quarter points made by Beam, so 2 is midspan and 4 is the right end, the
// same point as section 0 of the next member.
double MomentAt(const SPlanarCaseResult& r, std::size_t member, std::size_t section)
{
    return r.members[member].sections[section][planarMoment];
}

// The added 1 keeps a tolerance where the expected value is 0. A moment of 4.5e7 may be off by 45,
// while a rotation near 0.005 gets an almost absolute limit of 1e-6.
constexpr double kTol = 1e-6;
#define EXPECT_REL(actual, expected) EXPECT_NEAR(actual, expected, kTol * (1 + std::fabs(expected)))

TEST(PlanarSolution, OneSimpleSpan)
{
    const SPlanarCaseResult r = Solve(Beam({1, 1}), UniformOnAll(Beam({1, 1})));
    EXPECT_REL(MomentAt(r, 0, 0), 0);
    EXPECT_REL(MomentAt(r, 0, 2), -kUniformQ * L * L / 8);
    EXPECT_REL(MomentAt(r, 0, 4), 0);
    EXPECT_REL(r.members[0].sections[0][planarShear], kUniformQ * L / 2);
    EXPECT_REL(r.supports[0].force, kUniformQ * L / 2);
    EXPECT_REL(r.supports[1].force, kUniformQ * L / 2);
    EXPECT_REL(r.rotations[0], kUniformQ * L * L * L / (24 * E * I));
    EXPECT_REL(r.rotations[1], -kUniformQ * L * L * L / (24 * E * I));
    EXPECT_REL(r.members[0].endForces[0][planarReaction], kUniformQ * L / 2);
}

TEST(PlanarSolution, TwoAndThreeEqualSpans)
{
    const SPlanarModel two = Beam({1, 1, 1});
    const SPlanarCaseResult r2 = Solve(two, UniformOnAll(two));
    EXPECT_REL(MomentAt(r2, 0, 4), kUniformQ * L * L / 8);
    EXPECT_REL(MomentAt(r2, 1, 0), kUniformQ * L * L / 8);
    EXPECT_REL(r2.supports[0].force, 3 * kUniformQ * L / 8);
    EXPECT_REL(r2.supports[1].force, 10 * kUniformQ * L / 8);
    EXPECT_REL(r2.supports[2].force, 3 * kUniformQ * L / 8);
    // The moments of the two spans balance over a simple support and symmetry keeps it from
    // rotating. Both checks set their own limits: at zero EXPECT_REL would allow 1e-6, little for
    // the rounding of moments of 4.5e7 but much for a rotation.
    EXPECT_NEAR(r2.supports[1].moment, 0, 1e-3);
    EXPECT_NEAR(r2.rotations[1], 0, 1e-15);

    const SPlanarModel three = Beam({1, 1, 1, 1});
    const SPlanarCaseResult r3 = Solve(three, UniformOnAll(three));
    EXPECT_REL(MomentAt(r3, 0, 4), kUniformQ * L * L / 10);
    EXPECT_REL(MomentAt(r3, 2, 0), kUniformQ * L * L / 10);
    // The support moments of 3.6e7 less the 4.5e7 of a simple span leave -9e6 at midspan, which is
    // -q L^2 / 40.
    EXPECT_REL(MomentAt(r3, 1, 2), -kUniformQ * L * L / 40);
    for (auto [node, share] : {std::pair(0, 0.4), std::pair(1, 1.1), std::pair(2, 1.1), std::pair(3, 0.4)})
        EXPECT_REL(r3.supports[std::size_t(node)].force, share * kUniformQ * L) << node;
}

TEST(PlanarSolution, SpanwiseSplitLoadsEachSpanAlone)
{
    const SPlanarModel three = Beam({1, 1, 1, 1});
    CPlanarSolution solution;
    ASSERT_EQ(solution.RunCalculation(three), CQvMatrise::errNone);
    std::vector<SPlanarCaseResult> spans;
    solution.SolveSpanwise(UniformOnAll(three), spans);
    ASSERT_EQ(spans.size(), 3u);
    // The first span loaded alone: 1/15 over the first, -1/60 over the
    // second interior support.
    EXPECT_REL(MomentAt(spans[0], 0, 4), kUniformQ * L * L / 15);
    EXPECT_REL(MomentAt(spans[0], 2, 0), -kUniformQ * L * L / 60);
    // The three parts add up to the whole load case.
    SPlanarCaseResult whole;
    solution.SolveLoadCase(UniformOnAll(three), whole);
    for (std::size_t m = 0; m < 3; ++m)
        for (std::size_t s = 0; s < 5; ++s) {
            // Over the first interior support the parts are 1/15, 1/20 and -1/60 of q L^2, which
            // sum to the 1/10 of the whole load case.
            double sum = 0;
            for (const SPlanarCaseResult& part : spans)
                sum += MomentAt(part, m, s);
            EXPECT_REL(sum, MomentAt(whole, m, s));
        }
}

TEST(PlanarSolution, TrapezoidAcrossASupportGoesOnOverTheNextSpan)
{
    const SPlanarModel two = Beam({1, 1, 1});
    SPlanarLoadCase loadCase;
    // The load runs from 4000 to 7000 and crosses the support at 6000, so 2000 lie on member 0 and
    // 1000 on member 1. Growing from 0 to 12 over 3000, it has reached 12 * 2000 / 3000 = 8 at the
    // support.
    AppendAlongMembers(two, {0, {CEnkLastQvRec::kindTrapezoid, 4000, 3000, 0, 12}}, loadCase);
    ASSERT_EQ(loadCase.loads.size(), 2u);
    // These refer to elements of the list, so they are read before the later append, which may
    // move the elements.
    const SPlanarLoad& first = loadCase.loads[0].load;
    const SPlanarLoad& second = loadCase.loads[1].load;
    EXPECT_EQ(loadCase.loads[0].member, 0);
    EXPECT_EQ(first.a, 4000);
    EXPECT_EQ(first.d, 2000);
    EXPECT_EQ(first.value, 0);
    EXPECT_DOUBLE_EQ(first.value2, 8);
    EXPECT_EQ(loadCase.loads[1].member, 1);
    EXPECT_EQ(second.a, 0);
    EXPECT_EQ(second.d, 1000);
    EXPECT_DOUBLE_EQ(second.value, 8);
    EXPECT_EQ(second.value2, 12);
    // All of the load reaches the supports.
    const SPlanarCaseResult r = Solve(two, loadCase);
    EXPECT_REL(r.supports[0].force + r.supports[1].force + r.supports[2].force, 12.0 / 2 * 3000);
    // Other loads are appended as they are.
    AppendAlongMembers(two, {1, {CEnkLastQvRec::kindPoint, 7000, 0, 5, 0}}, loadCase);
    EXPECT_EQ(loadCase.loads.back().load.a, 7000);
}

TEST(PlanarSolution, CantileverAtEachEnd)
{
    const double c = 1500;
    const SPlanarModel beam = Beam({0, 1, 1, 0}, c);
    const SPlanarCaseResult r = Solve(beam, UniformOnAll(beam));
    EXPECT_REL(MomentAt(r, 0, 4), kUniformQ * c * c / 2);
    EXPECT_REL(MomentAt(r, 1, 0), kUniformQ * c * c / 2);
    EXPECT_REL(MomentAt(r, 1, 4), kUniformQ * c * c / 2);
    // The support moments of 1.125e7 lift the -4.5e7 of the simple span to -3.375e7.
    EXPECT_REL(MomentAt(r, 1, 2), kUniformQ * c * c / 2 - kUniformQ * L * L / 8);
    EXPECT_REL(MomentAt(r, 0, 0), 0);
    // The cantilevers keep the end forces of their loads.
    EXPECT_REL(r.members[0].endForces[1][planarMoment], -kUniformQ * c * c / 2);
    EXPECT_REL(r.members[0].endForces[1][planarShear], kUniformQ * c);
    // End moments change sign with the end of the member, unlike the section moments, which are
    // positive over both supports.
    EXPECT_REL(r.members[2].endForces[0][planarMoment], kUniformQ * c * c / 2);
    EXPECT_REL(r.supports[1].force, kUniformQ * c + kUniformQ * L / 2);
    EXPECT_REL(r.supports[0].force, 0);
    // The rotation of a free end is reported as exactly 0, not as the slope of the tip.
    EXPECT_EQ(r.rotations[0], 0);
}

TEST(PlanarSolution, FixedEndHasNoRotation)
{
    const SPlanarModel beam = Beam({6, 1});
    const SPlanarCaseResult r = Solve(beam, UniformOnAll(beam));
    EXPECT_EQ(r.rotations[0], 0);
    EXPECT_REL(MomentAt(r, 0, 0), kUniformQ * L * L / 8);
    EXPECT_REL(r.supports[0].force, 5 * kUniformQ * L / 8);
    EXPECT_REL(r.supports[1].force, 3 * kUniformQ * L / 8);
    EXPECT_REL(r.supports[0].moment, kUniformQ * L * L / 8);
    EXPECT_REL(r.rotations[1], -kUniformQ * L * L * L / (48 * E * I));
}

TEST(PlanarSolution, SpringAndColumnsTakeTheirShares)
{
    // A rotational stiffness of 4 EI / L at the left end: the end moment
    // is q L^2 / 14, taken by spring and columns by their stiffness.
    for (const int kind : {2, 5}) {
        SPlanarModel beam = Beam({kind, 1});
        beam.nodes[0].stiffness = 4 * kEIOverL;
        // The shares add up to 1, so the three parts make up the whole support moment; kind 2 puts
        // all of it into the first part.
        beam.nodes[0].shares = kind == 2 ? std::array<double, 3>{1, 0, 0} : std::array<double, 3>{0.25, 0.5, 0.25};
        const SPlanarCaseResult r = Solve(beam, UniformOnAll(beam));
        // With its far end simply supported the beam resists rotation here with 3 EI / L, so the
        // support takes 4 / (4 + 3) of the fixed-end moment q L^2 / 8. That is q L^2 / 14, about
        // 2.57e7.
        const double M = kUniformQ * L * L / 14;
        EXPECT_REL(MomentAt(r, 0, 0), M) << kind;
        EXPECT_REL(r.supports[0].moment, M);
        EXPECT_REL(r.supports[0].parts[0], M * beam.nodes[0].shares[0]);
        EXPECT_REL(r.supports[0].parts[1], M * beam.nodes[0].shares[1]);
        EXPECT_REL(r.supports[0].parts[2], M * beam.nodes[0].shares[2]);
        EXPECT_REL(r.rotations[0], M / (4 * kEIOverL));
    }
}

TEST(PlanarSolution, SolverErrorsAndTheirMessages)
{
    // A cantilever on one simple support cannot stand: a zero pivot.
    CPlanarSolution solution;
    EXPECT_EQ(solution.RunCalculation(Beam({1, 0})), CQvMatrise::errZeroPivot);
    EXPECT_EQ(PlanarSolverMessage(CQvMatrise::errZeroPivot), UINT(IDS_SOLVER_ZERO_PIVOT));
    EXPECT_EQ(PlanarSolverMessage(CQvMatrise::errNearlySingular), UINT(IDS_SOLVER_NEARLY_SINGULAR));
    EXPECT_EQ(PlanarSolverMessage(CQvMatrise::errNegativePivot), UINT(IDS_SOLVER_NEARLY_SINGULAR));
    // On a fixed support it stands.
    const SPlanarModel fixed = Beam({6, 0});
    const SPlanarCaseResult r = Solve(fixed, UniformOnAll(fixed));
    EXPECT_REL(MomentAt(r, 0, 0), kUniformQ * L * L / 2);
    EXPECT_REL(r.supports[0].force, kUniformQ * L);
}

TEST(PlanarSolution, ModelsTheSolutionCannotCarryAreRefused)
{
    struct SRefused {
        SPlanarModel model;
        SPlanarRefusal::EReason reason;
        int index;
        UINT message;
    };
    // The model is taken by value, so each row changes one field of its own copy and two stays
    // valid for the other rows.
    const auto with = [](SPlanarModel m, std::size_t member, double SPlanarMember::*field, double value) {
        m.members[member].*field = value;
        return m;
    };
    const SPlanarModel two = Beam({1, 1, 1});
    // Zero, negative, NaN and infinite values must all be refused; a plain test for value <= 0
    // would miss the last two, since comparisons with NaN are false. The index of a notStiff
    // refusal is that of the changed member, and the first row expects message 0 for a valid
    // model.
    const SRefused cases[] = {
        {two, SPlanarRefusal::none, 0, 0},
        {with(two, 1, &SPlanarMember::inertia, 0), SPlanarRefusal::notStiff, 1, IDS_CHECK_SPAN_STIFFNESS},
        {with(two, 0, &SPlanarMember::modulus, std::nan("")), SPlanarRefusal::notStiff, 0, IDS_CHECK_SPAN_STIFFNESS},
        {with(two, 0, &SPlanarMember::length, -5), SPlanarRefusal::notStiff, 0, IDS_CHECK_SPAN_STIFFNESS},
        {with(two, 1, &SPlanarMember::inertia, INFINITY), SPlanarRefusal::notStiff, 1, IDS_CHECK_SPAN_STIFFNESS},
        {Beam({1, 0, 1}), SPlanarRefusal::interiorCantilever, 1, IDS_SUPPORT_NOT_HERE},
        {Beam({0, 0}), SPlanarRefusal::noSupportedEnd, 0, IDS_CHECK_SPAN_NO_SUPPORT},
        {Beam({1}), SPlanarRefusal::noChain, 0, IDS_CHECK_NO_SPANS},
    };
    for (const SRefused& c : cases) {
        const SPlanarRefusal refusal = CheckPlanarModel(c.model);
        EXPECT_EQ(refusal.reason, c.reason);
        EXPECT_EQ(refusal.index, c.index);
        EXPECT_EQ(PlanarRefusalMessage(refusal), c.message);
    }
}

TEST(PlanarSolution, CombinationEntryCheck)
{
    struct SEntries {
        std::vector<int> answers;
        int type;
        bool longTerm;
        UINT expected;
    };
    // In these rows the answer 0 passes and an empty list does not. The answer -3 gets the
    // long-term message only for long-term entries of type 1, 7 or 8. Where two answers are
    // negative the later one decides: {-3, -1} gives the tree message, {-1, -3, 0} the long-term
    // one.
    const SEntries cases[] = {
        {{}, 0, false, IDS_COMBINATION_TREE},
        {{0, 0}, 1, true, 0},
        {{0, -2}, 0, false, IDS_COMBINATION_TREE},
        {{-3}, 1, true, IDS_CHECK_LONGTERM_ABOVE_PSI},
        {{-3}, 8, true, IDS_CHECK_LONGTERM_ABOVE_PSI},
        {{-3}, 0, true, IDS_COMBINATION_TREE},
        {{-3}, 1, false, IDS_COMBINATION_TREE},
        {{-3, -1}, 7, true, IDS_COMBINATION_TREE},
        {{-1, -3, 0}, 7, true, IDS_CHECK_LONGTERM_ABOVE_PSI},
    };
    for (const SEntries& c : cases)
        EXPECT_EQ(CheckPlanarEntries(c.answers, c.type, c.longTerm), c.expected) << c.type;
}

} // namespace
